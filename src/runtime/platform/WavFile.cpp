/*
 * Writes a canonical 44-byte RIFF header and then the samples, low byte first on any host because
 * each value is split by shifts.
 */
#include "runtime/platform/WavFile.h"

#include <cstdint>
#include <fstream>

namespace rt {
namespace {

void put32(std::ofstream& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8), static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void put16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

}  // namespace

std::string writeWavFile(const Sound& sound, const std::filesystem::path& path) {
  std::ofstream out(path, std::ios::binary);
  if (!out) return "cannot create " + path.string();
  const auto dataBytes = static_cast<uint32_t>(sound.samples.size() * 2);
  out.write("RIFF", 4);
  // Counts what follows this field: 4 bytes of WAVE, 24 of the fmt chunk, 8 of the data chunk's
  // header, then the samples.
  put32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  put32(out, 16);
  put16(out, 1);  // plain PCM
  put16(out, 1);  // mono
  put32(out, Sound::kSampleRate);
  // Bytes per second; the next field, 2, is the bytes in one mono frame.
  put32(out, Sound::kSampleRate * 2);
  put16(out, 2);
  put16(out, 16);
  out.write("data", 4);
  put32(out, dataBytes);
  for (int16_t s : sound.samples) put16(out, static_cast<uint16_t>(s));
  return out ? std::string() : "cannot write " + path.string();
}

}  // namespace rt
