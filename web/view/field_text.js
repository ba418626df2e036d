// A field's text as the module takes it, whatever the browser holds: the
// form model keeps at most 32767 characters of a field and drops a NUL, so
// the text is cut there before it is copied into the module's memory (a
// paste of a million characters would not fit its stack), a NUL is dropped
// here as the model drops it (the module's strings end at a NUL), and a
// lone surrogate becomes U+FFFD instead of swallowing the next character.
export const longestFieldText = 32767;

export function fieldText(text) {
  let out = '';
  let characters = 0;
  for (let i = 0; i < text.length && characters < longestFieldText; i += 1) {
    const unit = text.charCodeAt(i);
    if (unit === 0) continue;
    characters += 1;
    if (unit >= 0xd800 && unit <= 0xdbff) {
      const next = text.charCodeAt(i + 1);
      if (next >= 0xdc00 && next <= 0xdfff) {
        out += text[i] + text[i + 1];
        i += 1;
      } else {
        out += '\ufffd';
      }
    } else if (unit >= 0xdc00 && unit <= 0xdfff) {
      out += '\ufffd';
    } else {
      out += text[i];
    }
  }
  return out;
}
