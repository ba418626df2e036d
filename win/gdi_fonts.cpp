/*
 * Turns font descriptions into GDI fonts: the first request for a description creates a handle,
 * and later equal requests get the same one back. The face is chosen once per process, by asking
 * the system whether the preferred face comes in the Russian character set. The set deletes its
 * handles when it is destroyed, so it must outlive the controls that draw with them.
 */
#include "gdi_fonts.h"

#include <cmath>
#include <cwchar>

namespace win {
namespace {

int CALLBACK note_found(const LOGFONTW *, const TEXTMETRICW *, DWORD, LPARAM found) {
    *reinterpret_cast<bool *>(found) = true;
    return 0; // one is enough
}

bool has_cyrillic_face(const wchar_t *face) {
    LOGFONTW wanted{};
    wanted.lfCharSet = RUSSIAN_CHARSET;
    std::wcsncpy(wanted.lfFaceName, face, LF_FACESIZE - 1);
    bool found = false;
    const HDC screen = GetDC(nullptr);
    EnumFontFamiliesExW(screen, &wanted, note_found, reinterpret_cast<LPARAM>(&found), 0);
    ReleaseDC(nullptr, screen);
    return found;
}

} // namespace

const std::wstring &interface_face() {
    static const std::wstring face =
        has_cyrillic_face(L"MS Sans Serif") ? L"MS Sans Serif" : L"Microsoft Sans Serif";
    return face;
}

FontSet::~FontSet() {
    for (const Made &made : made_)
        DeleteObject(made.handle);
}

HFONT FontSet::font(const calc::Font &font) {
    for (const Made &made : made_)
        if (made.font == font)
            return made.handle;
    LOGFONTW face_request{};
    // A character height of the size in points, as the window data gives it.
    face_request.lfHeight = -static_cast<LONG>(std::lround(font.points * dpi_ / 72.0));
    face_request.lfWeight = font.bold ? FW_BOLD : FW_NORMAL;
    face_request.lfItalic = font.italic ? TRUE : FALSE;
    face_request.lfUnderline = font.underline ? TRUE : FALSE;
    face_request.lfCharSet = RUSSIAN_CHARSET;
    std::wcsncpy(face_request.lfFaceName, interface_face().c_str(), LF_FACESIZE - 1);
    const HFONT handle = CreateFontIndirectW(&face_request);
    made_.push_back({font, handle});
    return handle;
}

} // namespace win
