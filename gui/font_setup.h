// The fonts of the programs resolved by a font configuration of their own:
// only the faces the windows use, from the folders that hold them, read
// from the system's font cache and drawn by the desktop's own rendering
// preferences. Otherwise the system's whole configuration is read, and each
// font the window loads is matched against every installed font.
#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct _FcConfig;

namespace gui {

struct FontConfigurationRelease {
    void operator()(_FcConfig *config) const;
};
using FontConfiguration = std::unique_ptr<_FcConfig, FontConfigurationRelease>;

// The folders Debian's packages put the faces of the interface families
// in (control_font.h).
std::span<const char *const> packaged_font_folders();

// The program's configuration over those of the folders that exist and
// the folders where people and the administrator add fonts; nothing where
// the system's configuration is to stay: where a person or the system has
// chosen one (FONTCONFIG_FILE, FONTCONFIG_PATH or FONTCONFIG_SYSROOT is
// set), or where the folders hold no face of the interface families.
FontConfiguration program_font_configuration(std::span<const char *const> folders);

// Makes the program's configuration over the packaged folders the one the
// toolkit's fonts come from, where there is one. Call before the
// application is made.
void use_program_fonts();

// The configuration in fontconfig's terms: the given font folders, the
// system's and the user's caches, the outline faces of the given families
// and no others, and the given files of the system's configuration, by
// their paths.
std::string font_configuration(const std::vector<std::string> &font_folders,
                               const std::vector<std::string> &families,
                               const std::vector<std::string> &system_files);

// Whether a file of the system's conf.d is kept, by fontconfig's numbering
// of those files: rendering defaults and options (10-29), the loading of
// the user's and the local configuration (50-user, 51-local), edits made
// as fonts are scanned (80-89) and synthetic faces (90-99). The folders
// (00-09) and the faces accepted (70-79) are the program's own, and the
// family aliases (30-49, 60-69) serve generic names and fallbacks: the
// programs name their families.
bool kept_system_file(std::string_view name);

} // namespace gui
