// A field's edits as the model takes them: each input that changes the
// box's or list field's text is one edit with its whole text, and the
// person leaving the field ends the edit. Text an input method composes (as
// many phone keyboards do) is one edit, fed as the composition ends, when
// it changed the text: Chromium sends no input event after the
// composition, Firefox sends one for the composed text and Safari one
// before the composition ends, and none of these feeds the text again.
// The focus going to a box the page shows over the window (a message, the
// regimes table) does not leave the field: it comes back when the box
// closes.
export function listenToEdits(field, { edit, leave }) {
  let composing = false;
  let textBefore = '';
  field.addEventListener('compositionstart', () => {
    composing = true;
    textBefore = field.value;
  });
  field.addEventListener('compositionend', () => {
    composing = false;
    if (field.value === textBefore) return;
    edit(field.value);
    leave();
  });
  field.addEventListener('input', (event) => {
    if (composing || event.isComposing || event.inputType === 'insertCompositionText') return;
    edit(field.value);
  });
  field.addEventListener('blur', () => {
    if (!document.querySelector('dialog[open]')) leave();
  });
}
