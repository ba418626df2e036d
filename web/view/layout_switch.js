// Which layout the page draws the window in: "window", the window as the
// desktop draws it, or "touch", one column of large controls (the
// stylesheet's touch layout). The person's own choice, made with the
// switch in the page's head line, is kept in the browser's local storage;
// without one the page takes the touch layout on a narrow screen (under
// 600 CSS px) or where the pointer is a finger. The script in the page's
// head (page_start.js) sets the layout before the first paint by the
// same rule; the page's root carries it as data-layout.
export const layoutKey = 'calc-layout';
export const touchScreens = '(max-width: 599px), (pointer: coarse)';

function stored() {
  try {
    const layout = localStorage.getItem(layoutKey);
    return layout === 'touch' || layout === 'window' ? layout : null;
  } catch {
    return null;
  }
}

function store(layout) {
  try {
    localStorage.setItem(layoutKey, layout);
  } catch {
    // storage turned off: the choice holds for this page
  }
}

// Keeps the root's layout and the switch (a button with aria-pressed, the
// touch layout's) in line; changed(layout) is told after each change.
export function switchLayouts(button, changed) {
  const root = document.documentElement;
  const screens = matchMedia(touchScreens);
  let chosen = stored();
  const set = (layout) => {
    root.dataset.layout = layout;
    button.setAttribute('aria-pressed', String(layout === 'touch'));
    changed(layout);
  };
  set(chosen ?? (screens.matches ? 'touch' : 'window'));
  screens.addEventListener('change', () => {
    if (!chosen) set(screens.matches ? 'touch' : 'window');
  });
  button.hidden = false;
  button.addEventListener('click', () => {
    chosen = root.dataset.layout === 'touch' ? 'window' : 'touch';
    store(chosen);
    set(chosen);
  });
}
