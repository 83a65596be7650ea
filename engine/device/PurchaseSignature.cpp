// Purchase signatures through OpenSSL's HMAC.
#include "engine/device/PurchaseSignature.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

#include "engine/core/Fields.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace engine {
namespace {

std::string& Key() {
    static std::string key;
    return key;
}

std::string Hex(const unsigned char* bytes, size_t length) {
    constexpr char kHex[] = "0123456789abcdef";
    std::string out;
    out.reserve(length * 2);
    for (size_t i = 0; i < length; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 15];
    }
    return out;
}

std::string ReadKeySetting() {
    const std::string path = Application::persistentDataPath() + "/billing.json";
    if (const auto text = Files::ReadAllText(path)) {
        const Json json = Json::parse(*text, nullptr, false);
        if (json.is_object() && json.contains("signing_key") && json["signing_key"].is_string() &&
            !json["signing_key"].get<std::string>().empty()) {
            return json["signing_key"].get<std::string>();
        }
    }
    unsigned char bytes[32];
    if (RAND_bytes(bytes, sizeof bytes) != 1) {
        Log::Error("PurchaseSignature: no random key could be drawn");
        return {};
    }
    return Hex(bytes, sizeof bytes);
}

// Unambiguous: each part is preceded by its length.
std::string Message(const PurchaseRecord& record) {
    std::string out;
    for (const std::string* part : {&record.productId, &record.orderId, &record.result}) {
        out += std::to_string(part->size());
        out += ':';
        out += *part;
    }
    return out;
}

}  // namespace

const std::string& PurchaseSignature::key() {
    if (Key().empty()) Key() = ReadKeySetting();
    return Key();
}

void PurchaseSignature::SetKey(std::string key) {
    Key() = std::move(key);
}

std::string PurchaseSignature::Sign(const PurchaseRecord& record) {
    const std::string& k = key();
    if (k.empty()) return {};
    const std::string message = Message(record);
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (HMAC(EVP_sha256(), k.data(), static_cast<int>(k.size()),
             reinterpret_cast<const unsigned char*>(message.data()), message.size(), digest,
             &length) == nullptr) {
        return {};
    }
    return Hex(digest, length);
}

bool PurchaseSignature::Verify(const PurchaseRecord& record, std::string_view signature) {
    if (signature.empty()) return false;
    const std::string expected = Sign(record);
    if (expected.empty() || expected.size() != signature.size()) return false;
    return CRYPTO_memcmp(expected.data(), signature.data(), expected.size()) == 0;
}

}  // namespace engine
