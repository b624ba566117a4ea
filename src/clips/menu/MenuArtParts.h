#pragma once

#include <memory>
#include <string>

#include "clips/art/ArtKit.h"

// What the info menu's pages share: the cream cards with their coloured
// header, the round arrow buttons and the two text looks.
namespace varovaZadi::art::menu {

// A cream card with a soft shadow and a header band of `band` across its top.
void card(Pen& pen, double x, double y, double w, double h, uint32_t band, double bandHeight = 30);
// A round arrow button pointing left or right, drawn around its centre.
std::shared_ptr<rt::SymbolDef> arrowButton(const std::string& name, bool left, double radius = 17,
                                           uint32_t colour = palette::UI_GREEN);
// A small text button: a pill with its words.
std::shared_ptr<rt::SymbolDef> pillButton(const std::string& name, const std::string& words, double w,
                                          uint32_t colour);
// Adds a button symbol to a clip at (x, y), pressed as one.
rt::TimelinePlacement& addButton(ClipMaker& clip, const std::string& instance, std::shared_ptr<rt::SymbolDef> def,
                                 double x, double y, int from = 1, int to = 0);

TextStyle headerText(double size);
TextStyle captionText(double size, rt::TextAlignment align = rt::TextAlignment::Left);
TextStyle valueText(double size, uint32_t colour = palette::INK, rt::TextAlignment align = rt::TextAlignment::Left);

}  // namespace varovaZadi::art::menu
