// What was drawn on an enhanced metafile's DC, read back from its records:
// each text with its place and the weight of the font it was written in,
// each straight line, and the pages, which the test's own next-page step
// marks with a comment record.
#pragma once

#include "utf16.h"
#include "windows_api.h"

#include <map>
#include <string>
#include <vector>

namespace win_test {

struct DrawnText {
    std::string text;
    POINT at{};
    bool bold = false;
    int page = 0;
};

struct DrawnLine {
    POINT from{};
    POINT to{};
    int page = 0;
    bool horizontal() const { return from.y == to.y && from.x != to.x; }
    bool vertical() const { return from.x == to.x && from.y != to.y; }
};

struct Drawing {
    std::vector<DrawnText> texts;
    std::vector<DrawnLine> lines;
    int pages = 1;
};

// The comment that marks the start of a new page.
inline constexpr char page_mark[] = "next page";

inline void mark_next_page(HDC dc) {
    GdiComment(dc, sizeof page_mark, reinterpret_cast<const BYTE *>(page_mark));
}

class DrawingReader {
  public:
    static Drawing read(HENHMETAFILE metafile) {
        DrawingReader reader;
        EnumEnhMetaFile(nullptr, metafile, &DrawingReader::record, &reader, nullptr);
        return reader.drawing_;
    }

  private:
    static int CALLBACK record(HDC, HANDLETABLE *, const ENHMETARECORD *r, int, LPARAM self) {
        reinterpret_cast<DrawingReader *>(self)->take(r);
        return 1;
    }

    void take(const ENHMETARECORD *r) {
        switch (r->iType) {
        case EMR_EXTCREATEFONTINDIRECTW: {
            const auto *font = reinterpret_cast<const EMREXTCREATEFONTINDIRECTW *>(r);
            bold_fonts_[font->ihFont] = font->elfw.elfLogFont.lfWeight >= FW_BOLD;
            break;
        }
        case EMR_SELECTOBJECT: {
            const DWORD object = reinterpret_cast<const EMRSELECTOBJECT *>(r)->ihObject;
            if (const auto font = bold_fonts_.find(object); font != bold_fonts_.end())
                bold_ = font->second;
            break;
        }
        case EMR_EXTTEXTOUTW: {
            const auto *out = reinterpret_cast<const EMREXTTEXTOUTW *>(r);
            const auto *chars = reinterpret_cast<const wchar_t *>(
                reinterpret_cast<const BYTE *>(r) + out->emrtext.offString);
            drawing_.texts.push_back({win::utf8(std::wstring(chars, out->emrtext.nChars)),
                                      {out->emrtext.ptlReference.x, out->emrtext.ptlReference.y},
                                      bold_,
                                      drawing_.pages});
            break;
        }
        case EMR_MOVETOEX: {
            const POINTL at = reinterpret_cast<const EMRMOVETOEX *>(r)->ptl;
            position_ = {at.x, at.y};
            break;
        }
        case EMR_LINETO: {
            const POINTL at = reinterpret_cast<const EMRLINETO *>(r)->ptl;
            drawing_.lines.push_back({position_, {at.x, at.y}, drawing_.pages});
            position_ = {at.x, at.y};
            break;
        }
        case EMR_GDICOMMENT: {
            const auto *comment = reinterpret_cast<const EMRGDICOMMENT *>(r);
            if (comment->cbData == sizeof page_mark &&
                std::string(reinterpret_cast<const char *>(comment->Data)) == page_mark)
                ++drawing_.pages;
            break;
        }
        default:
            break;
        }
    }

    Drawing drawing_;
    std::map<DWORD, bool> bold_fonts_;
    bool bold_ = false;
    POINT position_{};
};

// Draws on a metafile whose reference is the screen, then reads it back.
template <typename Draw> Drawing drawing_of(Draw draw) {
    const HDC dc = CreateEnhMetaFileW(nullptr, nullptr, nullptr, nullptr);
    draw(dc);
    const HENHMETAFILE metafile = CloseEnhMetaFile(dc);
    Drawing drawing = DrawingReader::read(metafile);
    DeleteEnhMetaFile(metafile);
    return drawing;
}

} // namespace win_test
