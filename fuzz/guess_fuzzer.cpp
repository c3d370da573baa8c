// Feeds arbitrary bytes through the guess path a player's typing takes: the check, and for an
// accepted guess the scoring and the verdict against a secret taken from the same input. Aborts
// on any broken promise the player relies on.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"

namespace {

// Aborts directly instead of using assert, so the checks also hold in builds with NDEBUG, and the
// fuzzer records the input as a crash.
void Require(bool promise)
{
    if (!promise) {
        std::abort();
    }
}

// Lists the 9 * 9 * 8 * 7 = 4536 valid secrets without using NewGame(). The loop runs from the
// smallest number with four different digits, 1023, to the largest, 9876.
std::vector<int32_t> AllSecrets()
{
    std::vector<int32_t> secrets;
    for (int32_t n = 1023; n <= 9876; ++n) {
        const std::array d{n / 1000, n / 100 % 10, n / 10 % 10, n % 10};
        if (d[0] != d[1] && d[0] != d[2] && d[0] != d[3] && d[1] != d[2] && d[1] != d[3] &&
            d[2] != d[3]) {
            secrets.push_back(n);
        }
    }
    return secrets;
}

// Spelled out again instead of shared with CheckGuess(), so a reworded refusal has to be changed
// here too.
const std::set<std::string> kRefusals = {
    "Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!",
    "Число должно быть четырехзначным!",
    "Число не должно начинаться с нуля!",
    "В числе не должно быть повторяющихся цифр!",
};

// Bulls and cows adding up to at most 4 make 15 pairs; 3 bulls with 1 cow cannot happen, which
// leaves these 14.
const std::set<std::string> kVerdicts = {
    "ничего подобного!",
    "1 корова",
    "2 коровы",
    "3 коровы",
    "4 коровы",
    "1 бык",
    "1 бык, 1 корова",
    "1 бык, 2 коровы",
    "1 бык, 3 коровы",
    "2 быка",
    "2 быка, 1 корова",
    "2 быка, 2 коровы",
    "3 быка",
    "4 быка",
};

// Works out the value and the score anew from the text, then compares them with what the game code
// gives.
void CheckAcceptedGuess(std::string_view text, const game::GuessCheck& check, int32_t secret)
{
    // The size comes first, so the indexing here and below stays within the text.
    Require(text.size() == 4 && text[0] != '0' && check.message.empty());
    int32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        Require(text[i] >= '0' && text[i] <= '9');
        for (size_t j = i + 1; j < 4; ++j) {
            Require(text[i] != text[j]);
        }
        value = value * 10 + (text[i] - '0');
    }
    Require(check.value == value);

    const std::string secretText = std::to_string(secret);
    int32_t bulls = 0;
    int32_t shared = 0;
    for (size_t i = 0; i < 4; ++i) {
        bulls += secretText[i] == text[i] ? 1 : 0;
        // Counts bulls as well, like CountMatches(). Secret 1234 and guess 1325 share three
        // digits, one of them in place: 1 bull, 2 cows.
        shared += secretText.find(text[i]) != std::string::npos ? 1 : 0;
    }
    Require(game::CountBulls(secret, value) == bulls);
    Require(game::CountMatches(secret, value) == shared);
    const int32_t cows = shared - bulls;
    // With three digits in place, the fourth has only its own place left, so it is a bull or
    // absent, never a cow.
    Require(bulls + cows <= 4 && !(bulls == 3 && cows == 1));
    Require(kVerdicts.contains(game::VerdictText(bulls, cows)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int32_t> secrets = AllSecrets();
    if (size < 2) {
        return 0;
    }
    // Two bytes reach 65535, enough to select any secret: 0x12, 0x34 is 4660, and 4660 % 4536
    // gives index 124.
    const int32_t secret = secrets[(size_t{data[0]} << 8U | data[1]) % secrets.size()];
    // With exactly two bytes the text is empty, which CheckGuess() must refuse.
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const game::GuessCheck check = game::CheckGuess(text);
    if (check.accepted) {
        CheckAcceptedGuess(text, check, secret);
    } else {
        Require(kRefusals.contains(check.message) && check.value == 0);
    }

    // The counters take any numbers without reading out of bounds.
    if (size >= 10) {
        int32_t a = 0;
        int32_t b = 0;
        for (size_t i = 0; i < 4; ++i) {
            // Shifting as unsigned lets the top bit through, so negative numbers are tried as
            // well: FF FF FF FE becomes -2, whose text has a minus sign and only two places.
            a = static_cast<int32_t>(static_cast<uint32_t>(a) << 8U | data[2 + i]);
            b = static_cast<int32_t>(static_cast<uint32_t>(b) << 8U | data[6 + i]);
        }
        const int32_t bulls = game::CountBulls(a, b);
        const int32_t matches = game::CountMatches(a, b);
        Require(bulls >= 0 && bulls <= 4 && matches >= 0 && matches <= 4);
    }
    return 0;
}
