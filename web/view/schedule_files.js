// The schedule's files in the browser, none of which leaves the person's
// machine: a file the person chooses is read in the page, a file the page
// writes is downloaded from the page's own memory, and the open project is
// kept in the browser's storage for the site, so that a reload or a closed
// tab loses nothing.

// Downloads the text as a file of the name (UTF-8, as the module wrote it).
export function download(name, text, type) {
  const url = URL.createObjectURL(new Blob([text], { type }));
  const link = document.createElement('a');
  link.href = url;
  link.download = name;
  link.hidden = true;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(url), 60000);
}

// The file the person chooses with the input's chooser, or null when they
// choose none.
export function chooseFile(input) {
  return new Promise((resolve) => {
    const chosen = () => {
      input.removeEventListener('change', chosen);
      input.removeEventListener('cancel', cancelled);
      resolve(input.files[0] ?? null);
    };
    const cancelled = () => {
      input.removeEventListener('change', chosen);
      input.removeEventListener('cancel', cancelled);
      resolve(null);
    };
    input.value = '';
    input.addEventListener('change', chosen);
    input.addEventListener('cancel', cancelled);
    input.click();
  });
}

export async function fileBytes(file) {
  return new Uint8Array(await file.arrayBuffer());
}

// A file's name as the schedule's boxes quote it.
export const quoted = (name) => `«${name}»`;

// A name for a file of the object: its name, without what file names
// cannot hold, or the default.
export function fileName(object, fallback, ending) {
  const name = object.replace(/[\\/:*?"<>|\u0000-\u001f]/g, ' ').trim();
  return `${name || fallback}${ending}`;
}

const projectKey = 'room-schedule project';
const savedKey = 'room-schedule saved';

function localStore() {
  try {
    return globalThis.localStorage ?? null;
  } catch {
    return null;
  }
}

// The project kept in the site's local storage, with whether it is the
// one last saved to a file or opened from one; another tab of the site
// keeping its project tells it (changed(text)).
export class KeptProject {
  constructor(changed) {
    this.storage = localStore();
    this.last = null;
    addEventListener('storage', (event) => {
      if (event.key === projectKey && event.newValue !== null && event.newValue !== this.last) changed(event.newValue);
    });
  }

  text() {
    return this.storage?.getItem(projectKey) ?? null;
  }

  saved() {
    return this.storage?.getItem(savedKey) === 'yes';
  }

  // True when kept; false where the storage is off or full.
  keep(text, saved) {
    if (!this.storage) return false;
    try {
      this.storage.setItem(projectKey, text);
      this.storage.setItem(savedKey, saved ? 'yes' : 'no');
      this.last = text;
      return true;
    } catch {
      return false;
    }
  }
}
