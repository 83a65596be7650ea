// The shared utilities' texts, times, rounding, tweens, level rows, video bands and number lists.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>

#include "engine/anim/Tweens.h"
#include "engine/object/Objects.h"
#include "engine/ui/UI.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MTools.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/tables/LevelSheetData.h"

namespace Lurix {

// --- texts ---

std::string MTools::PurchaseAmountText(float value) {
    // The shortest text that reads back as the same float, never in exponent form: "4.99",
    // "12345678"; a non-finite amount (never written by a purchase) reads as "0".
    if (!std::isfinite(value)) return "0";
    // In fixed form the largest floats take 39 digits and the smallest about 50 characters, so
    // every finite value fits and the error code needs no check.
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
    // to_chars writes no terminating zero, so the string is built from the range it reports.
    return std::string(text, result.ptr);
}

std::string MTools::CoinTextConversion(int64_t num) {
    const bool negative = num < 0;
    // The magnitude as unsigned, so the most negative value has its digits too.
    const uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(num) : static_cast<uint64_t>(num);
    const std::string digits = std::to_string(magnitude);
    std::string out = negative ? "-" : "";
    // The first group takes the digits left over by threes, or a full three when none are. 1234567
    // has seven digits, so it starts with "1" and becomes "1,234,567"; 123456 starts with "123".
    const size_t first = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out += digits.substr(0, first);
    for (size_t i = first; i < digits.size(); i += 3) {
        out += ',';
        out += digits.substr(i, 3);
    }
    return out;
}

// Wraps each piece in its own pair of font tags: "1,234" gives three wrapped pieces, the 1, the
// comma and the 234. An empty text still gives one pair with nothing inside.
std::string MTools::CoinArtTestConversion(std::string_view str) {
    static constexpr std::string_view kOpen = "<font=\"english\" material=\"english-new\">";
    static constexpr std::string_view kClose = "</font>";
    std::string out;
    size_t start = 0;
    while (true) {
        const size_t comma = str.find(',', start);
        out += kOpen;
        out += str.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        out += kClose;
        if (comma == std::string_view::npos) break;
        out += kOpen;
        out += ',';
        out += kClose;
        start = comma + 1;
    }
    return out;
}

void MTools::CoinTextRollAnim(engine::Text* text, int32_t old, int32_t now, float during, int32_t rollNum,
                              std::function<void()> callback) {
    if (text == nullptr) return;
    // A count of 0 or less rolls once, straight to the end.
    rollNum = std::max(rollNum, 1);
    // The difference of two 32-bit counts may need 64 bits. The division drops the remainder,
    // which the last step makes up by showing now itself: 0 to 100 in 3 steps shows 33, 66, 100.
    const int64_t step = (static_cast<int64_t>(now) - old) / rollNum;
    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(rollNum));
    for (int32_t i = 1; i <= rollNum; ++i) {
        texts.push_back(CoinTextConversion(i == rollNum ? now : old + i * step));
    }
    RecursionChangeText(text, std::move(texts), during / static_cast<float>(rollNum), std::move(callback));
    if (auto* rect = dynamic_cast<engine::RectTransform*>(text->transform()))
        engine::LayoutGroup::RebuildNow(rect);
}

// Each call starts one tween, whose completion makes the next call, so the texts follow one
// another, each taking deltaTime. The call that finds the list empty runs callback; a list empty
// from the start runs it at once. text must not be null while texts remain.
void MTools::RecursionChangeText(engine::Text* text, std::vector<std::string> coinList, float deltaTime,
                                 std::function<void()> callback) {
    if (coinList.empty()) {
        if (callback) callback();
        return;
    }
    const std::string next = coinList.front();
    coinList.erase(coinList.begin());
    engine::Handle<engine::Text> label(text);
    auto tween = engine::UiTweens::TextTo(text, next, deltaTime);
    // If the label is destroyed during the count, the chain stops and callback is not run. The
    // lambda is mutable so that it can move the remaining texts on to the next step.
    tween->OnComplete([label, rest = std::move(coinList), deltaTime, callback]() mutable {
        if (label) RecursionChangeText(label.get(), std::move(rest), deltaTime, std::move(callback));
    });
}

std::string MTools::GetTimeStringWhitHMS(float seconds) {
    // Rounding up keeps a count-down from going blank early: 0.2 s left still reads "1s".
    const auto total = static_cast<int64_t>(std::ceil(seconds));
    // Whole days are dropped: 90000 s, which is 25 hours, reads "1h". A total of 0 or of exact
    // days gives an empty text.
    const int64_t hours = total / 3600 % 24;
    const int64_t minutes = total / 60 % 60;
    const int64_t secs = total % 60;
    std::string out;
    if (hours != 0) out += std::to_string(hours) + "h";
    if (minutes != 0) out += std::to_string(minutes) + "m";
    if (secs != 0) out += std::to_string(secs) + "s";
    return out;
}

// The first part of these three splits is not wrapped, so nothing is lost. 3725 gives {62, 5}
// here, while 90061 gives {25, 1, 1} in hours and {1, 1, 1, 1} in days.
std::array<int32_t, 2> MTools::TimeFormatToMS(int32_t total) {
    return {total / 60, total % 60};
}

std::array<int32_t, 3> MTools::TimeFormatToHMS(int32_t total) {
    return {total / 3600, total % 3600 / 60, total % 60};
}

std::array<int32_t, 4> MTools::TimeFormatToDHMS(int32_t total) {
    return {total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60};
}

// --- button and background tweens ---

void MTools::ButtonAppear(engine::RectTransform* rectTf, float sec) {
    // Stops the last hide first, or its closing callback could switch off the button now being
    // shown. This happens even when rectTf is null. One pair of sequences serves all buttons.
    if (disAppearSeq) disAppearSeq->Kill();
    if (rectTf == nullptr) return;
    rectTf->sceneObject()->SetActive(true);
    if (auto* button = rectTf->sceneObject()->GetComponent<engine::Button>()) button->setInteractable(true);
    appearSeq = engine::Tweens::NewSequence();
    // Three equal parts run in turn: grow past full size, dip just below it, settle at 1. With sec
    // 0.3 each takes 0.1 s.
    appearSeq->Append(engine::Tweens::Scale(rectTf, 1.15f, sec / 3))
        .Append(engine::Tweens::Scale(rectTf, 0.95f, sec / 3))
        .Append(engine::Tweens::Scale(rectTf, 1.0f, sec / 3));
}

void MTools::ButtonDisappear(engine::RectTransform* rectTf, float sec) {
    if (appearSeq) appearSeq->Kill();
    if (rectTf == nullptr) return;
    // Input goes off before the shrink starts, so the button cannot be clicked while it is
    // leaving. ButtonAppear turns it on again.
    if (auto* button = rectTf->sceneObject()->GetComponent<engine::Button>()) button->setInteractable(false);
    engine::Handle<engine::SceneObject> object(rectTf->sceneObject());
    disAppearSeq = engine::Tweens::NewSequence();
    // The object is switched off only after the shrink and keeps the scale 0.2, from which the
    // next ButtonAppear grows. The handle covers an object destroyed in the meantime.
    disAppearSeq->Append(engine::Tweens::Scale(rectTf, 0.2f, sec)).AppendCallback([object] {
        if (object) object->SetActive(false);
    });
}

// Only the background is animated; the frame argument is not used. Without a background nothing
// happens and callback does not run.
void MTools::FrameAppear(engine::RectTransform*, engine::Image* bg, float sec,
                         std::function<void()> callback) {
    if (bg == nullptr) return;
    bg->sceneObject()->SetActive(true);
    bg->setAlpha(0.2f);
    engine::UiTweens::Fade(bg, 0.7f, sec)->OnComplete([callback] {
        if (callback) callback();
    });
    bg->setMaterial({});
}

void MTools::FrameDisappear(engine::RectTransform*, engine::Image* bg, float sec,
                            std::function<void()> callback) {
    if (bg == nullptr) return;
    engine::Handle<engine::Image> image(bg);
    // The image and callback are checked separately, so callback still runs if the image has been
    // destroyed by the time the fade completes.
    engine::UiTweens::Fade(bg, 0.5f, sec)->OnComplete([image, callback] {
        if (image) image->sceneObject()->SetActive(false);
        if (callback) callback();
    });
}

void MTools::NotFrameAppearBG(engine::Image* bg) {
    if (bg != nullptr) bg->setMaterial({});
}

// --- level rows ---

void MTools::FillIndex(IndexDict& dict, std::string_view tableName) {
    // Each table is read once; one without rows is read again at the next call.
    if (!dict.empty()) return;
    const auto table = V::SheetData<LevelSheetData>(tableName);
    // emplace does not overwrite, so of two rows with the same index the first one stays.
    for (const auto& row : table->rows()) dict.emplace(row->index, row);
}

std::shared_ptr<LevelRowData> MTools::Find(const IndexDict& dict, int32_t key) {
    const auto it = dict.find(key);
    return it == dict.end() ? nullptr : it->second;
}

namespace {

// A ladder number at most the base gets the base added; a larger one is already a key.
int32_t WithBase(int32_t index, int32_t base) {
    // Were base 1000, then 5 would give 1005 and 1000 would give 2000, while 1005 would stay as it
    // is. Callers may therefore pass either a ladder number or a full key.
    return index <= base ? base + index : index;
}

}  // namespace

// Picks the dictionary by the current ladder. The expert and festival ladders have a fallback past
// their last row and may change saved state on the way; the others return null for an index
// without a row.
std::shared_ptr<LevelRowData> MTools::GetLevelRowByIndex(int32_t index) {
    FillIndex(_levelIndex2RowDict, MDefine::ALL_LEVELS);
    FillIndex(_expertIndex2RowDict, MDefine::EXPERT_LEVELS);
    FillIndex(_christmasIndex2RowDict, MDefine::CHRISTMAS_LEVELS);
    FillIndex(_festivalIndex2RowDict, MDefine::FESTIVAL_LEVELS);
    FillIndex(_monthlyIndex2RowDict, MDefine::MONTHLY_LEVELS);

    const ELevel ladder = currentLadder ? currentLadder() : ELevel::AllLevels;
    const auto archive = V::ArchiveModule<MArchiveModule>();
    switch (ladder) {
        case ELevel::ActivityLevels:
            return Find(_christmasIndex2RowDict, WithBase(index, MDefine::ACTIVITY_LEVEL_INDEX));
        case ELevel::ExpertLevels: {
            if (auto row = Find(_expertIndex2RowDict, WithBase(index, MDefine::EXPERT_LEVEL_INDEX)))
                return row;
            // Past the last expert row the ladder starts over: the saved level goes back to 1 and
            // the first row is returned, even without an archive.
            if (archive) archive->setExpertLevel(1);
            return Find(_expertIndex2RowDict, MDefine::EXPERT_LEVEL_INDEX + 1);
        }
        case ELevel::FestivalLevels: {
            if (auto row = Find(_festivalIndex2RowDict, WithBase(index, MDefine::FESTIVAL_LEVEL_INDEX)))
                return row;
            // The judgement must come before festivalCurLevel is read, since it may change that
            // level. The second lookup can still return null.
            if (judgeFestivalLevel) judgeFestivalLevel();
            if (!archive) return nullptr;
            return Find(_festivalIndex2RowDict,
                        WithBase(archive->festivalCurLevel(), MDefine::FESTIVAL_LEVEL_INDEX));
        }
        case ELevel::MonthlyLevels:
            return Find(_monthlyIndex2RowDict, WithBase(index, MDefine::MONTHLY_LEVEL_INDEX));
        case ELevel::AllLevels:
            break;
    }
    // The main ladder's index is the key itself, with no base added.
    return Find(_levelIndex2RowDict, index);
}

// Reads the Christmas table whatever ladder the game is on, and fills it itself, so it does not
// depend on an earlier GetLevelRowByIndex.
std::shared_ptr<LevelRowData> MTools::GetActivityLevelRowByIndex(int32_t index) {
    FillIndex(_christmasIndex2RowDict, MDefine::CHRISTMAS_LEVELS);
    return Find(_christmasIndex2RowDict, WithBase(index, MDefine::ACTIVITY_LEVEL_INDEX));
}

// A plain lookup: past the last row it returns null, with no new judgement of the festival level.
std::shared_ptr<LevelRowData> MTools::GetFestivalLevelRowByIndex(int32_t index) {
    FillIndex(_festivalIndex2RowDict, MDefine::FESTIVAL_LEVELS);
    return Find(_festivalIndex2RowDict, WithBase(index, MDefine::FESTIVAL_LEVEL_INDEX));
}

// --- rewarded-video values ---

int32_t MTools::GetJSIncentiveVideoValue(int32_t value) {
    if (value < 0 || value >= 100) return 10;
    if (value <= 10) return 0;
    if (value >= 91) return 9;
    // Subtracting 1 first puts each full ten in the lower band: 20 gives 1, 21 gives 2 and 90
    // gives 8.
    return (value - 1) / 10;
}

// The pairs must be in rising order of threshold, as the loop stops at the first one above the
// level. With [1, 10], [5, 20], [9, 30] and level 6 it stops at 9 and returns 20; from level 9 on
// the result is 30.
int32_t MTools::GetIncentiveVideoAppearOrValue(const std::vector<BaseIntList>& value) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const int32_t level = archive ? archive->nextLevel() : MDefine::origin_next_level;
    // A pair that is too short reads as 0 for the number it lacks.
    const auto at = [](const BaseIntList& pair, size_t i) { return i < pair.list.size() ? pair.list[i] : 0; };
    for (size_t i = 0; i < value.size(); ++i) {
        if (at(value[i], 0) > level) return i == 0 ? 0 : at(value[i - 1], 1);
    }
    return value.empty() ? 0 : at(value.back(), 1);
}

// --- number lists ---

namespace {

// The parts are views into text, so text must outlive them. "1,,2;" split at ",;" gives "1" and
// "2".
std::vector<std::string_view> SplitAtAny(std::string_view text, std::string_view separators) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // start may equal the size after a closing separator or for an empty text; the last pass then
    // finds an empty part, skips it and ends.
    while (start <= text.size()) {
        const size_t at = text.find_first_of(separators, start);
        const auto part =
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start);
        if (!part.empty()) parts.push_back(part);
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

int32_t ParseWholeNumber(std::string_view part) {
    const auto first = part.find_first_not_of(" \t\r\n");
    const auto last = part.find_last_not_of(" \t\r\n");
    // SplitAtAny drops empty parts but lets blank ones through, so a part of spaces alone ends
    // here.
    if (first == std::string_view::npos) throw std::invalid_argument("an empty number");
    std::string_view digits = part.substr(first, last - first + 1);
    // from_chars accepts a minus sign but no plus, so a leading plus is removed first.
    if (digits.front() == '+') digits.remove_prefix(1);
    int32_t value = 0;
    const auto [ptr, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole part must be used up: "12a" stops early, 3000000000 is out of range and a lone "+"
    // leaves no digits. All three throw.
    if (digits.empty() || ec != std::errc() || ptr != digits.data() + digits.size()) {
        throw std::invalid_argument("not a whole number: " + std::string(part));
    }
    return value;
}

}  // namespace

std::vector<int32_t> MTools::ConvertToIntList(std::string_view arg, std::string_view separator1) {
    std::vector<int32_t> out;
    for (const auto part : SplitAtAny(arg, separator1)) out.push_back(ParseWholeNumber(part));
    return out;
}

// "1,2;3" with ";" outside and "," inside gives {1, 2} and {3}. A group holding nothing but inner
// separators stays as an empty list. One bad number throws, and no list is returned.
std::vector<BaseIntList> MTools::ConvertToIntListList(std::string_view arg, std::string_view separator1,
                                                      std::string_view separator2) {
    std::vector<BaseIntList> out;
    for (const auto group : SplitAtAny(arg, separator1)) {
        BaseIntList list;
        list.list = ConvertToIntList(group, separator2);
        out.push_back(std::move(list));
    }
    return out;
}

// Signs, currency marks and the decimal point all go, so "4.99" becomes "499". A text without
// digits gives an empty string.
std::string MTools::ConvertStringToNum(std::string_view price) {
    std::string out;
    for (const char c : price) {
        if (c >= '0' && c <= '9') out.push_back(c);
    }
    return out;
}

}  // namespace Lurix
