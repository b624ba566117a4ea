#pragma once

#include <memory>
#include <string>

typedef struct _PangoFontMap PangoFontMap;
typedef struct _PangoContext PangoContext;
typedef struct _FcConfig FcConfig;

namespace rt {

// The game's fonts, loaded from its own folder through its own fontconfig
// configuration (fonts.conf beside the faces), never from the machine's. A
// missing face would otherwise fall back silently to another one, so the
// library can say which family a request really resolves to.
class FontLibrary {
 public:
  // Loads `fontDir`/fonts.conf and the faces it names. Empty, with the
  // reason in `error`, when the configuration cannot be read.
  static std::unique_ptr<FontLibrary> load(const std::string& fontDir, std::string* error = nullptr);
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // The font folder of the assets: $TOLVENNA_ASSETS/fonts, else the build
  // tree's assets/fonts.
  static std::string defaultFontDir();

  PangoFontMap* fontMap() const { return fontMap_; }
  // A fresh layout context set up for scale-independent metrics, so that
  // text measures the same at every device scale. The caller unrefs it.
  PangoContext* newContext() const;

  // The family name of the face a request for `family` actually gets.
  std::string resolvedFamily(const std::string& family, bool bold = false) const;
  // True when `family` resolves to a face of that very family (or of the
  // one its alias in fonts.conf names), not to a fallback.
  bool provides(const std::string& family) const;

 private:
  FontLibrary(FcConfig* config, PangoFontMap* fontMap) : config_(config), fontMap_(fontMap) {}
  FcConfig* config_;
  PangoFontMap* fontMap_;
};

}  // namespace rt
