// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The byte encoding of the meeting file: 16-bit integers as two bytes little-endian, signed;
// floats as four bytes IEEE single precision little-endian; strings as a 16-bit little-endian
// byte count followed by the bytes. A reader that runs out of bytes throws TruncatedFile.

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace tarvolo {

struct TruncatedFile : std::runtime_error {
  TruncatedFile() : std::runtime_error("the file ends early") {}
};

class ByteWriter {
 public:
  void Int16(int16_t value) {
    const auto bits = static_cast<uint16_t>(value);
    bytes_.push_back(static_cast<char>(bits & 0xFF));
    bytes_.push_back(static_cast<char>(bits >> 8));
  }
  void Float(float value) {
    uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    for (int shift = 0; shift < 32; shift += 8) bytes_.push_back(static_cast<char>(bits >> shift));
  }
  // The caller keeps raw below 65536 bytes.
  void String(std::string_view raw) {
    const auto length = static_cast<uint16_t>(raw.size());
    bytes_.push_back(static_cast<char>(length & 0xFF));
    bytes_.push_back(static_cast<char>(length >> 8));
    bytes_.append(raw);
  }
  const std::string& Bytes() const { return bytes_; }
  std::string Take() { return std::move(bytes_); }

 private:
  std::string bytes_;
};

class ByteReader {
 public:
  explicit ByteReader(std::string_view bytes) : bytes_(bytes) {}

  int16_t Int16() {
    Need(2);
    const auto bits = static_cast<uint16_t>(Byte(0) | (Byte(1) << 8));
    pos_ += 2;
    return static_cast<int16_t>(bits);
  }
  float Float() {
    Need(4);
    uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= static_cast<uint32_t>(Byte(i)) << (8 * i);
    pos_ += 4;
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
  }
  // The raw bytes of a string.
  std::string_view String() {
    Need(2);
    const size_t length = Byte(0) | (Byte(1) << 8);
    pos_ += 2;
    Need(length);
    const std::string_view raw = bytes_.substr(pos_, length);
    pos_ += length;
    return raw;
  }
  size_t Remaining() const { return bytes_.size() - pos_; }

 private:
  void Need(size_t count) const {
    if (Remaining() < count) throw TruncatedFile();
  }
  unsigned Byte(size_t offset) const { return static_cast<unsigned char>(bytes_[pos_ + offset]); }

  std::string_view bytes_;
  size_t pos_ = 0;
};

}  // namespace tarvolo
