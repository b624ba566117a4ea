#include "clips/customers/CustomerBuilder.h"

#include <initializer_list>

#include "api/utils/Tracer.h"
#include "clips/customers/CustomerFigure.h"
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

}  // namespace

bool buildCustomer(rt::Clip& figure, const std::string& clipName) {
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

rt::ClipPtr buildCustomerFigure(const std::string& clipName, bool justHead) {
  rt::ClipPtr figure = rt::SymbolLibrary::shared().createClip(figure::CUSTOMER_FIGURE);
  if (!figure || !buildCustomer(*figure, clipName)) return nullptr;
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
