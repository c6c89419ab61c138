/*
 * Feeds the economy data files through one SHA-256 context and writes the digest as lower-case
 * hex. All files share that context, so their order matters as much as their bytes.
 */
#include "sim/economy_checksum.h"

#include <openssl/evp.h>

#include <array>
#include <fstream>
#include <memory>

#include "economy/economy_data.h"

namespace game::sim {

std::optional<std::string> economy_data_checksum(const engine::Resources& resources, std::string& problem) {
  const std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> context(EVP_MD_CTX_new(), &EVP_MD_CTX_free);
  if (!context || EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr) != 1) {
    problem = "SHA-256 is not available";
    return std::nullopt;
  }
  for (const auto& file : EconomyData::Files(resources)) {
    std::ifstream in(file, std::ios::binary);
    std::array<char, 65536> buffer;
    // The last, shorter block makes `read` fail but still leaves a count, so it is hashed too.
    while (in.read(buffer.data(), buffer.size()) || in.gcount() > 0)
      EVP_DigestUpdate(context.get(), buffer.data(), static_cast<std::size_t>(in.gcount()));
    // A file that never opened fails without reaching its end, so it is reported here as well.
    if (!in.eof()) {
      problem = "the economy data file " + file.string() + " cannot be read";
      return std::nullopt;
    }
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned int size = 0;
  EVP_DigestFinal_ex(context.get(), digest.data(), &size);
  std::string out = "sha256:";
  constexpr const char* kHex = "0123456789abcdef";
  for (unsigned int i = 0; i < size; ++i) {
    // High half first: the byte 0xA7 becomes "a7".
    out += kHex[digest[i] >> 4];
    out += kHex[digest[i] & 15];
  }
  return out;
}

}  // namespace game::sim
