// The fonts of the controls: "MS Sans Serif" with the Cyrillic character
// set, as the windows were laid out for, or "Microsoft Sans Serif" where
// the system lacks it; each size and style made once for a DPI.
#pragma once

#include "control_table.h"

#include "windows_api.h"

#include <string>
#include <vector>

namespace win {

// The face the windows use on this system.
const std::wstring &interface_face();

class FontSet {
  public:
    explicit FontSet(unsigned dpi) : dpi_(dpi) {}
    ~FontSet();
    FontSet(const FontSet &) = delete;
    FontSet &operator=(const FontSet &) = delete;

    HFONT font(const calc::Font &font);
    unsigned dpi() const { return dpi_; }

  private:
    struct Made {
        calc::Font font;
        HFONT handle;
    };
    unsigned dpi_;
    std::vector<Made> made_;
};

} // namespace win
