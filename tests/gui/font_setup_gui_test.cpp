// The programs' own font configuration: which files of the system's
// configuration it keeps, that it holds the interface faces and no others,
// that it draws them as the system's configuration does and takes the
// user's rendering preferences, that the system's configuration stays
// where one is chosen or the faces are missing, and that the toolkit then
// finds the window's family as it would with the system's configuration.
#include "control_font.h"
#include "font_setup.h"

#include <QApplication>
#include <QFontDatabase>
#include <QTemporaryDir>

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// A file name of the system's font configuration, and whether the program's own configuration
// should take that file in.
struct KeptCase {
    std::string_view name;
    bool kept;
};

// The rows stand on both sides of the limits: 09 is dropped and 10 kept, 29 kept and 30 dropped,
// 49 dropped and 50 kept. The last three show that the number alone is not enough: a name without
// one, a name with a further suffix after ".conf" and a number of a single digit are all dropped.
constexpr std::array kept_cases{
    KeptCase{"09-texlive-fonts.conf", false},    // a font folder of its own
    KeptCase{"10-hinting-slight.conf", true},    // rendering defaults
    KeptCase{"10-sub-pixel-rgb.conf", true},     //
    KeptCase{"11-lcdfilter-default.conf", true}, //
    KeptCase{"20-unhint-small-vera.conf", true}, // rendering options
    KeptCase{"29-last-option.conf", true},       //
    KeptCase{"30-metric-aliases.conf", false},   // family aliases
    KeptCase{"49-sansserif.conf", false},        //
    KeptCase{"50-user.conf", true},              // the user's configuration
    KeptCase{"51-local.conf", true},             // the local configuration
    KeptCase{"57-dejavu-sans.conf", false},      // a family's aliases
    KeptCase{"65-nonlatin.conf", false},         //
    KeptCase{"70-no-bitmaps.conf", false},       // the faces accepted
    KeptCase{"80-delicious.conf", true},         // edits while scanning
    KeptCase{"90-synthetic.conf", true},         // synthetic faces
    KeptCase{"README", false},                   //
    KeptCase{"10-hinting-slight.conf.dpkg-old", false},
    KeptCase{"1-short.conf", false},
};

class KeptSystemFile : public testing::TestWithParam<KeptCase> {};

TEST_P(KeptSystemFile, ByItsNumber) {
    EXPECT_EQ(gui::kept_system_file(GetParam().name), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(Files, KeptSystemFile, testing::ValuesIn(kept_cases),
                         [](const auto &info) {
                             // Test names may hold only letters, digits and underscores, so
                             // "49-sansserif.conf" becomes "49_sansserif_conf". Two rows that
                             // differ only in punctuation would get the same name, which the test
                             // library refuses.
                             std::string name(info.param.name);
                             for (char &c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// Sets an environment variable for the life of the object.
class ScopedVariable {
  public:
    // The old value is copied into a string before the variable is set, since setenv may
    // invalidate the pointer that getenv returned.
    ScopedVariable(const char *name, const std::string &value) : name_(name) {
        if (const char *old = std::getenv(name))
            old_ = old;
        setenv(name, value.c_str(), 1);
    }
    // A variable that was not set before is removed again, not left empty, because readers of the
    // environment can tell the two apart.
    ~ScopedVariable() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    // A copy would restore the variable a second time, perhaps over a value set in between.
    ScopedVariable(const ScopedVariable &) = delete;
    ScopedVariable &operator=(const ScopedVariable &) = delete;

  private:
    // Only the pointer is kept, so the name must outlive the object; the tests pass string
    // literals.
    const char *name_;
    std::optional<std::string> old_;
};

// A face may carry several family names, for instance one for each language. They are read by
// index until fontconfig reports no more, and one match, whatever its case, is enough.
bool is_interface_face(FcPattern *font) {
    FcChar8 *family = nullptr;
    for (int i = 0; FcPatternGetString(font, FC_FAMILY, i, &family) == FcResultMatch; ++i)
        for (const char *name : gui::interface_families())
            if (FcStrCmpIgnoreCase(family, reinterpret_cast<const FcChar8 *>(name)) == 0)
                return true;
    return false;
}

// Keeps the order of gui::interface_families(), so the first entry is the most preferred family
// present; the last test relies on this.
std::vector<std::string> interface_families_in(FcConfig *config) {
    std::vector<std::string> found;
    for (const char *family : gui::interface_families()) {
        FcPattern *pattern = FcPatternCreate();
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
        FcObjectSet *objects = FcObjectSetBuild(FC_FAMILY, nullptr);
        // Listing returns only faces that really have the family, whereas matching would fall back
        // to some other face and make every family seem present.
        FcFontSet *fonts = FcFontList(config, pattern, objects);
        if (fonts && fonts->nfont > 0)
            found.emplace_back(family);
        // The set, the object list and the pattern belong to the caller, so each is freed on every
        // pass.
        if (fonts)
            FcFontSetDestroy(fonts);
        FcObjectSetDestroy(objects);
        FcPatternDestroy(pattern);
    }
    return found;
}

// What a font engine of the toolkit reads off the match of a family at a
// size: the face's file and how it is drawn.
struct Rendering {
    std::string file;
    // The -1 stays where the match lacks the property, because fontconfig leaves the variable
    // alone when a lookup fails. A missing property thus differs from one that is false, which
    // reads 0.
    int antialias = -1, hinting = -1, autohint = -1, embolden = -1, embedded_bitmap = -1;
    int hint_style = -1, rgba = -1, lcd_filter = -1;
    // Compares the file as well as the settings, so the same settings on another face count as a
    // difference.
    bool operator==(const Rendering &) const = default;
};

// Found by the test library through the type's namespace; a failed comparison then shows the
// values instead of raw bytes.
void PrintTo(const Rendering &r, std::ostream *out) {
    *out << r.file << " antialias " << r.antialias << " hinting " << r.hinting << " autohint "
         << r.autohint << " embolden " << r.embolden << " embedded bitmap " << r.embedded_bitmap
         << " hint style " << r.hint_style << " rgba " << r.rgba << " lcd filter " << r.lcd_filter;
}

// Asks the way a toolkit does: the configuration's pattern rules first, then the defaults for what
// is still unset, then the match. Fontconfig requires this order before matching. The match also
// applies the rules for target "font", which is how hinting and antialias edits reach the result.
Rendering rendering(FcConfig *config, const char *family, double pixels, int weight) {
    FcPattern *pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8 *>(family));
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, pixels);
    FcPatternAddInteger(pattern, FC_WEIGHT, weight);
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern *match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    Rendering r;
    // Without a match the file stays empty and each setting -1.
    if (!match)
        return r;
    // The string belongs to the match, so it is copied into the result before the match is
    // destroyed.
    FcChar8 *file = nullptr;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch)
        r.file = reinterpret_cast<const char *>(file);
    FcPatternGetBool(match, FC_ANTIALIAS, 0, &r.antialias);
    FcPatternGetBool(match, FC_HINTING, 0, &r.hinting);
    FcPatternGetBool(match, FC_AUTOHINT, 0, &r.autohint);
    FcPatternGetBool(match, FC_EMBOLDEN, 0, &r.embolden);
    FcPatternGetBool(match, FC_EMBEDDED_BITMAP, 0, &r.embedded_bitmap);
    FcPatternGetInteger(match, FC_HINT_STYLE, 0, &r.hint_style);
    FcPatternGetInteger(match, FC_RGBA, 0, &r.rgba);
    FcPatternGetInteger(match, FC_LCD_FILTER, 0, &r.lcd_filter);
    FcPatternDestroy(match);
    return r;
}

// Owns a separate configuration read from the system's files, with its fonts scanned, without
// making it the current one. It reflects the environment at the moment of construction, so where
// it stands relative to a ScopedVariable matters.
struct SystemConfiguration {
    SystemConfiguration() : config(FcInitLoadConfigAndFonts()) {}
    ~SystemConfiguration() { FcConfigDestroy(config); }
    // Two copies would both release the same configuration.
    SystemConfiguration(const SystemConfiguration &) = delete;
    SystemConfiguration &operator=(const SystemConfiguration &) = delete;
    FcConfig *config;
};

TEST(ProgramFonts, HoldOnlyTheOutlineFacesOfTheInterfaceFamilies) {
    const gui::FontConfiguration config =
        gui::program_font_configuration(gui::packaged_font_folders());
    ASSERT_TRUE(config) << "no face of the interface families in the packaged folders";
    // The set belongs to the configuration and is not freed here.
    const FcFontSet *fonts = FcConfigGetFonts(config.get(), FcSetSystem);
    ASSERT_NE(fonts, nullptr);
    // An empty set would let the loop below pass without checking a face.
    ASSERT_GT(fonts->nfont, 0);
    for (int i = 0; i < fonts->nfont; ++i) {
        FcChar8 *file = nullptr;
        FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file);
        // Starts as false, so a face that does not state whether it is an outline fails the check.
        FcBool outline = FcFalse;
        FcPatternGetBool(fonts->fonts[i], FC_OUTLINE, 0, &outline);
        EXPECT_TRUE(is_interface_face(fonts->fonts[i]) && outline) << file;
    }
}

// The sizes the tables' fonts come to on a 96 dpi screen (8.25, 9.75, 12
// and 13.5 points) and fitted captions smaller than those.
constexpr std::array<double, 6> pixel_sizes{9.0, 10.0, 11.0, 13.0, 16.0, 18.0};

// Each family is compared at six sizes and two weights, twelve matches in all. The sizes are
// pixels: 8.25 points at 96 dpi is 8.25 × 96 / 72 = 11.
TEST(ProgramFonts, AreDrawnAsTheSystemsConfigurationDrawsThem) {
    const gui::FontConfiguration own =
        gui::program_font_configuration(gui::packaged_font_folders());
    ASSERT_TRUE(own);
    const SystemConfiguration system;
    const std::vector<std::string> families = interface_families_in(own.get());
    // With no family the loops would compare nothing and the test would pass.
    ASSERT_FALSE(families.empty());
    for (const std::string &family : families)
        for (const double pixels : pixel_sizes)
            for (const int weight : {FC_WEIGHT_REGULAR, FC_WEIGHT_BOLD})
                EXPECT_EQ(rendering(own.get(), family.c_str(), pixels, weight),
                          rendering(system.config, family.c_str(), pixels, weight))
                    << family << ' ' << pixels << " px, weight " << weight;
}

TEST(ProgramFonts, TakeTheUsersRenderingPreferences) {
    const SystemConfiguration system;
    // Looks up the file that makes fontconfig read the user's settings. The result is null where
    // the system has none, and then the preferences written below could have no effect, so the
    // test is skipped.
    const std::unique_ptr<FcChar8, decltype(&FcStrFree)> user_loader(
        FcConfigGetFilename(system.config,
                            reinterpret_cast<const FcChar8 *>("conf.d/50-user.conf")),
        &FcStrFree);
    if (!user_loader)
        GTEST_SKIP() << "this system's configuration reads no configuration of the user's";
    // Declared before the variable that points to it, so the variable is restored first and the
    // folder removed afterwards.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const std::string folder = home.path().toStdString() + "/fontconfig";
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(folder)));
    // The stream is a temporary, closed at the end of this statement, so the whole file is on disk
    // before the configuration is built.
    std::ofstream(folder + "/fonts.conf") << R"(<?xml version="1.0"?>
<fontconfig>
  <match target="font">
    <edit name="antialias" mode="assign"><bool>true</bool></edit>
    <edit name="hintstyle" mode="assign"><const>hintfull</const></edit>
    <edit name="rgba" mode="assign"><const>bgr</const></edit>
    <edit name="lcdfilter" mode="assign"><const>lcdlight</const></edit>
  </match>
</fontconfig>
)";
    // Fontconfig looks for the user's file under "fontconfig/fonts.conf" in this folder. It must
    // be set before the program's configuration is made, as the files are read then.
    const ScopedVariable config_home("XDG_CONFIG_HOME", home.path().toStdString());
    const gui::FontConfiguration own =
        gui::program_font_configuration(gui::packaged_font_folders());
    ASSERT_TRUE(own);
    for (const std::string &family : interface_families_in(own.get())) {
        // One size and weight will do, since the rules written above have no conditions and apply
        // to every face.
        const Rendering r = rendering(own.get(), family.c_str(), 11.0, FC_WEIGHT_REGULAR);
        EXPECT_EQ(r.antialias, FcTrue) << family;
        EXPECT_EQ(r.hint_style, FC_HINT_FULL) << family;
        EXPECT_EQ(r.rgba, FC_RGBA_BGR) << family;
        EXPECT_EQ(r.lcd_filter, FC_LCD_LIGHT) << family;
    }
}

// Any one of the three variables means that somebody chose a configuration, and the function must
// then return nothing. The guard goes out of scope at the end of each pass, so the variables this
// loop sets are tried one at a time.
TEST(ProgramFonts, LeaveTheSystemsConfigurationWhereOneIsChosen) {
    for (const char *variable : {"FONTCONFIG_FILE", "FONTCONFIG_PATH", "FONTCONFIG_SYSROOT"}) {
        const SystemConfiguration system; // read before the variable is set
        // A null name asks for the main configuration file, which gives the first variable a real
        // file to point to.
        const std::unique_ptr<FcChar8, decltype(&FcStrFree)> file(
            FcConfigGetFilename(system.config, nullptr), &FcStrFree);
        ASSERT_TRUE(file);
        // The first variable takes a file, the other two a folder.
        const ScopedVariable chosen(variable, std::string_view(variable) == "FONTCONFIG_FILE"
                                                  ? reinterpret_cast<const char *>(file.get())
                                                  : "/etc/fonts");
        EXPECT_FALSE(gui::program_font_configuration(gui::packaged_font_folders())) << variable;
    }
}

TEST(ProgramFonts, LeaveTheSystemsConfigurationWhereTheFacesAreMissing) {
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    // Nor any face where people add fonts.
    const ScopedVariable home("HOME", empty.path().toStdString());
    // Fontconfig also finds personal fonts through the home and data folders. Both lead to the
    // empty folder, so a font installed by whoever runs the test cannot change the result.
    const ScopedVariable data_home("XDG_DATA_HOME", empty.path().toStdString());
    const std::string folder = empty.path().toStdString();
    // Covers both ways to have no faces: a folder that does not exist and one that exists but is
    // empty. The array holds a pointer into the string above, which must therefore live until the
    // call is over.
    const std::array<const char *, 2> folders{"/nonexistent/fonts", folder.c_str()};
    EXPECT_FALSE(gui::program_font_configuration(folders));
}

TEST(ProgramFonts, ConfigurationReadsOddFolderNames) {
    // The ampersand and angle brackets have a meaning in XML, so unless they are escaped the text
    // would not parse or the names would come back changed.
    const std::string xml = gui::font_configuration({"/tmp/fonts & <more>"}, {"A & B"}, {});
    // Starts out empty and loads no system files, so a folder listed below can only come from this
    // text.
    FcConfig *config = FcConfigCreate();
    EXPECT_TRUE(FcConfigParseAndLoadFromMemory(
        config, reinterpret_cast<const FcChar8 *>(xml.c_str()), FcFalse))
        << xml;
    bool listed = false;
    // Only the names are read back and no fonts are scanned, so the folder need not exist. The
    // comparison is with the unescaped name, which shows that it survives the round trip.
    FcStrList *folders = FcConfigGetFontDirs(config);
    while (FcChar8 *folder = FcStrListNext(folders))
        listed = listed ||
                 std::string_view(reinterpret_cast<const char *>(folder)) == "/tmp/fonts & <more>";
    FcStrListDone(folders);
    // Released before the last check, which needs only the flag and the text.
    FcConfigDestroy(config);
    EXPECT_TRUE(listed) << xml;
}

// The application of this test was made after use_program_fonts().
TEST(ProgramFonts, GiveTheWindowTheSystemsChoiceOfFamily) {
    const SystemConfiguration system;
    const std::vector<std::string> available = interface_families_in(system.config);
    ASSERT_FALSE(available.empty());
    // The expected family is the first in order of preference that the system has, found without
    // the toolkit.
    EXPECT_EQ(gui::interface_family().toStdString(), available.front());
    // The toolkit's fonts come from the program's configuration.
    for (const QString &family : QFontDatabase::families()) {
        // Generic names that the toolkit lists beside the real families; any other name must be an
        // interface family, or fonts from elsewhere have got in.
        bool known = family == "Sans Serif" || family == "Serif" || family == "Monospace";
        for (const char *name : gui::interface_families())
            known = known || family.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
        EXPECT_TRUE(known) << family.toStdString();
    }
}

} // namespace
