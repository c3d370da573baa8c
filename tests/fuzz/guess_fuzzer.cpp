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
#include "secrets.h"

namespace {

void require(bool promise)
{
    if (!promise) {
        std::abort();
    }
}

const std::set<std::string> kRefusals = {
    "Вы должны ввести ЧИСЛО без каких бы то ни было других знаков!",
    "Число должно быть четырехзначным!",
    "Число не должно начинаться с нуля!",
    "В числе не должно быть повторяющихся цифр!",
};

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

void checkAcceptedGuess(std::string_view text, const game::GuessCheck& check, int32_t secret)
{
    require(text.size() == 4 && text[0] != '0' && check.message.empty());
    int32_t value = 0;
    for (size_t i = 0; i < 4; ++i) {
        require(text[i] >= '0' && text[i] <= '9');
        for (size_t j = i + 1; j < 4; ++j) {
            require(text[i] != text[j]);
        }
        value = value * 10 + (text[i] - '0');
    }
    require(check.value == value);

    const std::string secretText = std::to_string(secret);
    int32_t bulls = 0;
    int32_t shared = 0;
    for (size_t i = 0; i < 4; ++i) {
        bulls += secretText[i] == text[i] ? 1 : 0;
        shared += secretText.find(text[i]) != std::string::npos ? 1 : 0;
    }
    require(game::CountBulls(secret, value) == bulls);
    require(game::CountMatches(secret, value) == shared);
    const int32_t cows = shared - bulls;
    require(bulls + cows <= 4 && !(bulls == 3 && cows == 1));
    require(kVerdicts.contains(game::VerdictText(bulls, cows)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const std::vector<int32_t> secrets = allPossibleSecrets();
    if (size < 2) {
        return 0;
    }
    const int32_t secret = secrets[(size_t{data[0]} << 8U | data[1]) % secrets.size()];
    const std::string_view text(reinterpret_cast<const char*>(data) + 2, size - 2);

    const game::GuessCheck check = game::CheckGuess(text);
    if (check.accepted) {
        checkAcceptedGuess(text, check, secret);
    } else {
        require(kRefusals.contains(check.message) && check.value == 0);
    }

    // The counters take any numbers without reading out of bounds.
    if (size >= 10) {
        int32_t a = 0;
        int32_t b = 0;
        for (size_t i = 0; i < 4; ++i) {
            a = static_cast<int32_t>(static_cast<uint32_t>(a) << 8U | data[2 + i]);
            b = static_cast<int32_t>(static_cast<uint32_t>(b) << 8U | data[6 + i]);
        }
        const int32_t bulls = game::CountBulls(a, b);
        const int32_t matches = game::CountMatches(a, b);
        require(bulls >= 0 && bulls <= 4 && matches >= 0 && matches <= 4);
    }
    return 0;
}
