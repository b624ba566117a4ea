#include "clips/customers/CustomerBuilder.h"

#include <initializer_list>
#include <utility>

#include "api/utils/Tracer.h"
#include "clips/customers/CastArt.h"
#include "clips/customers/CastTraits.h"
#include "clips/customers/CustomerFigure.h"
#include "clips/customers/ParadeFigure.h"
#include "runtime/display/KeptWhileUsed.h"
#include "runtime/display/SymbolLibrary.h"

namespace varovaZadi {

namespace {

using Container = rt::DisplayObjectContainer;

std::shared_ptr<Container> holder(rt::Clip& figure, const char* name) {
  return std::dynamic_pointer_cast<Container>(figure.getChildByName(name));
}

// Removes a holder's part; false when there is none to remove.
bool empty(rt::Clip& figure, const char* name) {
  auto box = holder(figure, name);
  if (!box || box->numChildren() == 0) return false;
  box->removeChildAt(0);
  return true;
}

// Empties the holders in order; false at the first that fails.
bool emptyAll(rt::Clip& figure, std::initializer_list<const char*> names) {
  for (const char* name : names) {
    if (!empty(figure, name)) return false;
  }
  return true;
}

// The puppet of a figure's kind solved for a body: the library's own for the
// standard body, else one made per kind and body and kept as the library
// keeps what code builds. Null for a clip that is neither kind of figure.
rt::SymbolDefPtr puppetFor(const std::string& kind, const figure::Proportions& body) {
  const bool lobby = kind == figure::CUSTOMER_FIGURE;
  if (!lobby && kind != figure::PARADE_FIGURE) return nullptr;
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  if (body == figure::Proportions{}) return library.findDefinition(kind);
  using Puppets = rt::KeptWhileUsed<std::pair<bool, figure::Proportions>, rt::SymbolDef>;
  static Puppets* const made = [&library] {
    // Never destroyed: the library it sweeps with lives to the end too.
    auto* puppets = new Puppets;
    library.sweepWith([puppets] { return puppets->sweep(); });
    return puppets;
  }();
  return made->get({lobby, body}, [&] { return lobby ? figure::buildCustomerFigure(body) : figure::buildParadeFigure(body); });
}

// Stands the figure on the puppet solved for the customer's build, keeping
// the frame it shows and whether it plays.
void fitPuppet(rt::Clip& figure, const std::string& clipName) {
  const figure::CastTraits* traits = figure::castTraits(clipName);
  const rt::SymbolDefPtr& current = figure.definition();
  if (!traits || !current) return;
  const rt::SymbolDefPtr wanted = puppetFor(current->name, figure::proportionsOf(*traits));
  if (!wanted || wanted == current) return;
  const int frame = figure.currentFrame();
  const bool playing = figure.isPlaying();
  figure.setDefinition(wanted, &rt::SymbolLibrary::shared());
  if (frame != 1) {
    if (playing) {
      figure.gotoAndPlay(frame);
    } else {
      figure.gotoAndStop(frame);
    }
  } else if (!playing) {
    figure.stop();
  }
}

bool dress(rt::Clip& figure, const std::string& clipName) {
  rt::SymbolLibrary& library = rt::SymbolLibrary::shared();
  const std::string stem = "customer_" + clipName;
  bool complete = true;
  auto put = [&](const char* into, const std::string& suffix, bool needed) {
    const std::string name = stem + suffix;
    rt::DisplayObjectPtr part = library.tryCreate(name);
    auto box = holder(figure, into);
    if (!part) {
      if (needed) {
        api::Tracer::error("Missing customer part: " + name);
        complete = false;
      }
      return;
    }
    if (!box) return;
    part->setName("clip");
    box->addChild(part);
  };
  put("body", "_body", true);
  put("head", "_head", true);
  put("eyes", "_eyes", true);
  put("mouth", "_mouth", true);
  put("neck", "_neck", true);
  put("hair", "_hair", false);
  put("back_hair", "_back_hair", false);
  put("front_shoe", "_foot", true);
  put("back_shoe", "_foot", true);
  put("fronthand", "_hand", true);
  put("backhand", "_hand2", true);
  put("front_upperarm", "_upperarm", true);
  put("back_upperarm", "_upperarm", true);
  put("front_forearm", "_forearm", true);
  put("back_forearm", "_forearm", true);
  return complete;
}

}  // namespace

bool buildCustomer(rt::Clip& figure, const std::string& clipName) {
  fitPuppet(figure, clipName);
  return dress(figure, clipName);
}

rt::ClipPtr buildCustomerFigure(const std::string& clipName, bool justHead) {
  rt::ClipPtr figure = rt::SymbolLibrary::shared().createClip(figure::CUSTOMER_FIGURE);
  if (!figure) return nullptr;
  // A head alone keeps the standard puppet, so every head stands where the
  // caller frames it.
  if (!justHead) fitPuppet(*figure, clipName);
  if (!dress(*figure, clipName)) return nullptr;
  if (justHead) {
    for (const char* name : {"body", "neck", "front_shoe", "back_shoe", "fronthand", "backhand", "front_upperarm",
                             "back_upperarm", "front_forearm", "back_forearm"}) {
      if (auto box = figure->getChildByName(name)) box->setVisible(false);
    }
    figure->gotoAndStop("stand");
  } else {
    figure->gotoAndPlay("stand");
  }
  return figure;
}

void clearCustomer(rt::Clip& figure, Undress form) {
  figure.stop();
  if (form == Undress::Logged) {
    if (!emptyAll(figure, {"body", "head", "eyes", "mouth", "neck", "front_shoe", "back_shoe", "fronthand", "backhand",
                           "front_upperarm", "back_upperarm", "front_forearm", "back_forearm"})) {
      api::Tracer::error("Error removing parts of customer");
    }
  } else {
    emptyAll(figure, {"head", "eyes", "mouth"});
    emptyAll(figure, {"body", "neck", "front_shoe", "back_shoe", "fronthand", "backhand", "front_upperarm",
                      "back_upperarm", "front_forearm", "back_forearm"});
  }
  empty(figure, "hair");
  empty(figure, "back_hair");
}

}  // namespace varovaZadi
