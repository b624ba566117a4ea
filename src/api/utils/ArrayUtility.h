#pragma once

#include <vector>

namespace api {

// Copies of nested lists. Lists here are values, so a copy shares no list
// with its source at any depth; an absent list copies as an empty one.
class ArrayUtility {
 public:
  template <class T> static std::vector<T> copyMultiArray(const std::vector<T>* arr) {
    return arr ? std::vector<T>(*arr) : std::vector<T>{};
  }
  template <class T> static std::vector<T> copyMultiArray(const std::vector<T>& arr) {
    return std::vector<T>(arr);
  }
};

}  // namespace api
