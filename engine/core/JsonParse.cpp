// A SAX handler that gathers each container's members on one shared stack and moves them into
// the container when it closes: no container grows by reallocation, and no key is copied.
#include "engine/core/JsonParse.h"

#include <utility>
#include <vector>

namespace engine {
namespace {

// Values wait on values_ until their container closes, and open_ remembers where each open
// container's share begins. Because a closed container goes back through Add as one value, nesting
// needs no recursion here, and the last value added with nothing open is the root.
class JsonBuilder {
  public:
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    bool null() { return Add(Json(nullptr)); }
    bool boolean(bool value) { return Add(Json(value)); }
    bool number_integer(number_integer_t value) { return Add(Json(value)); }
    bool number_unsigned(number_unsigned_t value) { return Add(Json(value)); }
    bool number_float(number_float_t value, const string_t&) { return Add(Json(value)); }
    // The parser passes its string by mutable reference, so the text can be moved out rather than
    // copied.
    bool string(string_t& value) { return Add(Json(std::move(value))); }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }

    bool start_object(std::size_t) {
        open_.push_back({values_.size(), keys_.size()});
        return true;
    }
    bool key(string_t& name) {
        keys_.push_back(std::move(name));
        return true;
    }
    bool end_object() {
        const Frame frame = Close();
        Json object = Json::object();
        auto& members = object.get_ref<Json::object_t&>();
        members.reserve(values_.size() - frame.values);
        // The nth key from frame.keys belongs to the nth value from frame.values, since nested
        // containers have already shrunk to one value each and dropped their own keys. For
        // {"a":[1,2],"b":3} the stacks hold a, b and [1,2], 3 here.
        for (size_t i = frame.values, k = frame.keys; i < values_.size(); ++i, ++k) {
            auto [it, added] = members.emplace(std::move(keys_[k]), std::move(values_[i]));
            // A repeated key leaves the value unmoved by emplace, so it can still replace the
            // earlier one: {"a":1,"b":2,"a":3} gives a = 3, still ahead of b.
            if (!added) it->second = std::move(values_[i]);
        }
        values_.resize(frame.values);
        keys_.resize(frame.keys);
        return Add(std::move(object));
    }

    bool start_array(std::size_t) {
        open_.push_back({values_.size(), keys_.size()});
        return true;
    }
    bool end_array() {
        const Frame frame = Close();
        Json array = Json::array();
        auto& items = array.get_ref<Json::array_t&>();
        items.reserve(values_.size() - frame.values);
        for (size_t i = frame.values; i < values_.size(); ++i) items.push_back(std::move(values_[i]));
        // keys_ stays as it is: objects inside the array have removed theirs, and what remains
        // belongs to enclosing objects, including the key awaiting this array.
        values_.resize(frame.values);
        return Add(std::move(array));
    }

    // Rethrows as the exception's own type, as Json::parse does.
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& e) {
        // The hundreds digit of the id tells the concrete type, so 101 is a parse_error; throwing
        // e itself would slice it to the base class.
        switch (e.id / 100) {
            case 1:
                throw static_cast<const Json::parse_error&>(e);
            case 2:
                throw static_cast<const Json::invalid_iterator&>(e);
            case 3:
                throw static_cast<const Json::type_error&>(e);
            case 4:
                throw static_cast<const Json::out_of_range&>(e);
            default:
                throw static_cast<const Json::other_error&>(e);
        }
    }

    Json Take() { return std::move(root_); }

  private:
    struct Frame {
        size_t values;
        size_t keys;
    };

    Frame Close() {
        const Frame frame = open_.back();
        open_.pop_back();
        return frame;
    }

    bool Add(Json value) {
        if (open_.empty()) {
            root_ = std::move(value);
        } else {
            values_.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Frame> open_;
    std::vector<Json> values_;
    std::vector<string_t> keys_;
    Json root_;
};

}  // namespace

Json ParseJson(std::string_view text) {
    JsonBuilder builder;
    // The result can be ignored because every handler returns true or throws, so malformed text
    // leaves as an exception before Take runs.
    Json::sax_parse(text.begin(), text.end(), &builder);
    return builder.Take();
}

}  // namespace engine
