// The framework's static helpers: texts of the Text table in a language, formatted by position,
// and small row and list helpers.
#pragma once

#include <charconv>
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/platform/SystemLanguage.h"

namespace engine {
class Material;
class SceneObject;
class Transform;
}  // namespace engine

namespace Lurix {

enum class ERenderingMode : int32_t { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

class TextRowData;
class VRowData;

class VTools {
  public:
    // Text key in the current language, with {0}, {1}, ... replaced by the arguments in order.
    // The empty string when the key has no row.
    template <class... Args>
    static std::string GetLanguageText(int32_t key, const Args&... args) {
        return GetLanguageText(key, engine::SystemLanguage::Unknown,
                               std::vector<std::string>{ArgText(args)...});
    }
    // The same in a given language; Unknown stands for the current one.
    static std::string GetLanguageText(int32_t key, engine::SystemLanguage language,
                                       const std::vector<std::string>& args = {});
    // The row's column for the language, as stored; the empty string and an error when the row
    // class has no column for it.
    static std::string GetLanguageText(const TextRowData& textRowData, engine::SystemLanguage language);

    // The column a language reads: its lower-case name, simplified Chinese reading "chinese".
    static std::string LanguageColumn(engine::SystemLanguage language);

    // Replaces {n} by args[n]. The text is data: a placeholder without its argument, a stray or
    // unbalanced brace and anything that is not a plain index stay as written; "{{" and "}}" are
    // single braces. Without arguments the text comes back unchanged.
    static std::string FormatText(std::string_view text, const std::vector<std::string>& args);

    // Orders rows by key, ascending: negative, zero or positive.
    static int SortVRowDataByKey(const VRowData& a, const VRowData& b);

    template <class Seq>
    static auto ToDynList(const Seq& sequence) {
        using T = std::decay_t<decltype(*std::begin(sequence))>;
        return std::vector<T>(std::begin(sequence), std::end(sequence));
    }

    // The render layer of o and, with recurrence, of its whole subtree, inactive objects included.
    static void SetLayer(engine::SceneObject* o, int32_t layer, bool recurrence = true);
    // The box around the sprites of parent's active subtree, measured as if parent had no
    // rotation and unit scale, placed at its position. Empty for null or no sprite.
    static engine::Bounds GetBounds(engine::Transform* parent);
    // Opens a mail to addressee; subject and body are escaped into the URI.
    static void GotoEmail(const std::string& addressee, const std::string& title, const std::string& body);
    // One of the standard shader's four blend set-ups; any other value changes nothing.
    static void SetMaterialRenderingMode(engine::Material& material, ERenderingMode renderingMode);
    // Every missing folder along path; a path naming a file (it has an extension) creates its
    // folder only. Backslashes count as separators.
    static void CreateDirectory(const std::string& path);
    // Deletes the folder with everything in it, when it exists.
    static void CleanDirectory(const std::string& sourcesDirectory);
    // The files directly in sourceDirectory into destDirectory, overwriting.
    static void CopyFile(const std::string& sourceDirectory, const std::string& destDirectory);
    // The whole tree of sourceDirectory into destDirectory (both created when missing).
    static void CopyDirectory(const std::string& sourceDirectory, const std::string& destDirectory);
    // The names from the top of the hierarchy down to tf, joined by "/"; empty for null.
    static std::string GetHierarchyInfo(const engine::Transform* tf);

    // How an argument value reads inside a text.
    static std::string ArgText(const std::string& value) { return value; }
    static std::string ArgText(std::string_view value) { return std::string(value); }
    static std::string ArgText(const char* value) { return value ? value : ""; }
    static std::string ArgText(bool value) { return value ? "True" : "False"; }
    template <class N>
    requires(std::is_arithmetic_v<N> && !std::is_same_v<N, bool>) static std::string ArgText(N value) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        return std::string(buffer, result.ptr);
    }
};

}  // namespace Lurix
