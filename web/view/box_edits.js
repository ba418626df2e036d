// A box's edits as the model takes them: each edit is one "type" of the
// box's whole text. Text an input method composes (as many phone keyboards
// do) is one edit, fed as the composition ends, when it changed the text:
// Chromium sends no input event after the composition, Firefox sends one
// for the composed text and Safari one before the composition ends, and
// none of these feeds the text again.
export function listenToEdits(field, feed) {
  let composing = false;
  let textBefore = '';
  field.addEventListener('compositionstart', () => {
    composing = true;
    textBefore = field.value;
  });
  field.addEventListener('compositionend', () => {
    composing = false;
    if (field.value !== textBefore) feed(field.value);
  });
  field.addEventListener('input', (event) => {
    if (composing || event.isComposing || event.inputType === 'insertCompositionText') return;
    feed(field.value);
  });
}
