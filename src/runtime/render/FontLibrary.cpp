#include "runtime/render/FontLibrary.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>
#include <pango/pangofc-fontmap.h>

#include <cstdlib>
#include <filesystem>

#include "runtime/platform/AssetFolder.h"

namespace rt {

namespace {

// Where fontconfig may keep its index of the game's faces, so that they are
// not scanned at every start: $XDG_CACHE_HOME/tolvenna/fontconfig, else
// ~/.cache/tolvenna/fontconfig. Empty when neither can be made.
std::string cacheFolder() {
  std::filesystem::path base;
  if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg) {
    base = xdg;
  } else if (const char* home = std::getenv("HOME"); home && *home) {
    base = std::filesystem::path(home) / ".cache";
  } else {
    return {};
  }
  const std::filesystem::path dir = base / "tolvenna" / "fontconfig";
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  return ec ? std::string() : dir.string();
}

std::string xmlEscaped(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

std::string FontLibrary::defaultFontDir() { return (assetFolder() / "fonts").string(); }

std::unique_ptr<FontLibrary> FontLibrary::load(const std::string& fontDir, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = why;
    return std::unique_ptr<FontLibrary>();
  };
  const std::filesystem::path confPath = std::filesystem::path(fontDir) / "fonts.conf";
  std::error_code ec;
  if (!std::filesystem::is_regular_file(confPath, ec)) {
    return fail("no font configuration at " + confPath.string());
  }
  FcConfig* config = FcConfigCreate();
  if (!config) return fail("fontconfig could not create a configuration");
  const auto* file = reinterpret_cast<const FcChar8*>(confPath.c_str());
  if (!FcConfigParseAndLoad(config, file, FcTrue)) {
    FcConfigDestroy(config);
    return fail("cannot read font configuration " + confPath.string());
  }
  if (const std::string cache = cacheFolder(); !cache.empty()) {
    const std::string xml = "<fontconfig><cachedir>" + xmlEscaped(cache) + "</cachedir></fontconfig>";
    FcConfigParseAndLoadFromMemory(config, reinterpret_cast<const FcChar8*>(xml.c_str()), FcFalse);
  }
  // The faces are added here rather than named in fonts.conf, which would
  // need a path relative to the file (a form fontconfig leaks memory on).
  if (!FcConfigAppFontAddDir(config, reinterpret_cast<const FcChar8*>(fontDir.c_str())) ||
      !FcConfigBuildFonts(config)) {
    FcConfigDestroy(config);
    return fail("cannot read the font faces in " + fontDir);
  }
  FcFontSet* fonts = FcConfigGetFonts(config, FcSetApplication);
  if (!fonts || fonts->nfont == 0) {
    FcConfigDestroy(config);
    return fail("no font faces found in " + fontDir);
  }
  // Ours becomes the process's current configuration too, so that nothing
  // (Pango included) loads the machine's fonts behind our back.
  FcConfigSetCurrent(config);
  PangoFontMap* map = pango_cairo_font_map_new_for_font_type(CAIRO_FONT_TYPE_FT);
  if (!map || !PANGO_IS_FC_FONT_MAP(map)) {
    if (map) g_object_unref(map);
    FcConfigDestroy(config);
    return fail("pango has no fontconfig font map");
  }
  // The font map takes its own reference to the configuration.
  pango_fc_font_map_set_config(PANGO_FC_FONT_MAP(map), config);
  return std::unique_ptr<FontLibrary>(new FontLibrary(config, map));
}

FontLibrary::~FontLibrary() {
  // Layouts still alive elsewhere may hold the map; shutting it down lets go
  // of its fonts and of the configuration now.
  pango_fc_font_map_shutdown(PANGO_FC_FONT_MAP(fontMap_));
  g_object_unref(fontMap_);
  FcConfigDestroy(config_);
}

PangoContext* FontLibrary::newContext() const {
  PangoContext* context = pango_font_map_create_context(fontMap_);
  cairo_font_options_t* options = cairo_font_options_create();
  cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(context, options);
  cairo_font_options_destroy(options);
  // Sizes are absolute (stage points), so the resolution only matters to
  // anything given in points; 72 makes one point one stage unit.
  pango_cairo_context_set_resolution(context, 72.0);
  pango_context_set_round_glyph_positions(context, FALSE);
  return context;
}

std::string FontLibrary::resolvedFamily(const std::string& family, bool bold) const {
  PangoContext* context = newContext();
  PangoFontDescription* desc = pango_font_description_new();
  pango_font_description_set_family(desc, family.c_str());
  pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
  pango_font_description_set_absolute_size(desc, 12 * PANGO_SCALE);
  std::string result;
  if (PangoFont* font = pango_font_map_load_font(fontMap_, context, desc)) {
    PangoFontDescription* got = pango_font_describe(font);
    if (const char* name = pango_font_description_get_family(got)) result = name;
    pango_font_description_free(got);
    g_object_unref(font);
  }
  pango_font_description_free(desc);
  g_object_unref(context);
  return result;
}

bool FontLibrary::provides(const std::string& family) const {
  const std::string got = lower(resolvedFamily(family));
  if (got.empty()) return false;
  const std::string wanted = lower(family);
  // "Archivo Black Regular" is the full name of the face of "Archivo Black".
  return wanted == got || wanted.rfind(got + " ", 0) == 0;
}

}  // namespace rt
