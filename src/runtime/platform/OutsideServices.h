#pragma once

// The outside services the game has hooks for but plays without: adverts,
// achievements, leaderboards, an in-app store, the device's photo library
// and an embedded web view. None exists on this platform; each interface
// gives the fixed answers of a service that is switched off, and a test may
// stand in its own.

#include <functional>
#include <string>

#include "runtime/platform/Image.h"

namespace rt {

class Adverts {
 public:
  virtual ~Adverts() = default;
  virtual bool isEnabled() const { return false; }
  // Each asks for an advert; true when one will show. Never, here.
  virtual bool showPreGame(const std::string& /*gameId*/) { return false; }
  virtual bool showBetweenLevels(const std::string& /*gameId*/) { return false; }
  virtual bool showClickAway(const std::string& /*gameId*/) { return false; }
};

class Achievements {
 public:
  virtual ~Achievements() = default;
  virtual bool isAvailable() const { return false; }
  virtual void report(int /*badge*/, int /*percentComplete*/) {}
  virtual void show(std::function<void()> /*onClose*/) {}
};

class Leaderboards {
 public:
  virtual ~Leaderboards() = default;
  virtual bool isAvailable() const { return false; }
  virtual void show(std::function<void()> /*onClose*/) {}
  virtual void close() {}
  virtual void submitScore(double /*score*/, const std::string& /*playerName*/) {}
};

class InAppStore {
 public:
  virtual ~InAppStore() = default;
  virtual bool isAvailable() const { return false; }
  virtual bool areDetailsLoaded() const { return false; }
  virtual void purchase(const std::string& /*productId*/) {}
  virtual void restorePurchases() {}
  // One blank, never empty: screens lay prices out as if one were there.
  virtual std::string localizedPrice(const std::string& /*productId*/) const { return " "; }
};

class PhotoLibrary {
 public:
  virtual ~PhotoLibrary() = default;
  virtual bool canAddPictures() const { return false; }
  virtual bool hasPermission() const { return false; }
  // The answer arrives later, on the main thread; here, never.
  virtual void requestPermission(std::function<void(bool granted)> /*answer*/) {}
  virtual bool addPicture(const Image& /*picture*/) { return false; }
};

// An embedded browser view over the game. Without one the game opens the
// page in the desktop's browser instead.
class WebViews {
 public:
  virtual ~WebViews() = default;
  virtual bool isSupported() const { return false; }
};

}  // namespace rt
