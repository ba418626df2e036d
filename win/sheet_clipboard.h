// The calculation sheet on the Windows clipboard: as Unicode text, its lines
// ended by CR LF, and as "HTML Format", an HTML document with the header of
// byte offsets that format has.
#pragma once

#include "calculation_sheet.h"

#include "windows_api.h"

#include <string>
#include <string_view>

namespace win {

// The clipboard's "HTML Format" text (UTF-8) of an HTML fragment: the
// header with the offsets of the document and of the fragment, then the
// document with the fragment between its markers.
std::string html_clipboard_text(std::string_view fragment);

// Puts the text and the HTML fragment on the clipboard, in place of what
// it held; false when the clipboard could not be had.
bool put_on_clipboard(HWND owner, std::string_view text, std::string_view html_fragment);

bool put_sheet_on_clipboard(HWND owner, const calc::Sheet &sheet);

} // namespace win
