#include "game/game.h"

namespace game {

namespace {

std::string BullsPiece(int32_t bulls)
{
    switch (bulls) {
    case 1:
        return "1 бык, ";
    case 2:
        return "2 быка, ";
    case 3:
        return "3 быка, ";
    case 4:
        return "4 быка, ";
    default:
        return {};
    }
}

std::string CowsPiece(int32_t cows)
{
    switch (cows) {
    case 1:
        return "1 корова";
    case 2:
        return "2 коровы";
    case 3:
        return "3 коровы";
    case 4:
        return "4 коровы";
    default:
        return {};
    }
}

} // namespace

std::string VerdictText(int32_t bulls, int32_t cows)
{
    std::string bullsPiece = BullsPiece(bulls);
    if (cows == 0 && bullsPiece.size() >= 2) {
        // Nothing follows the bulls: drop their ", " (two ASCII bytes, two characters).
        bullsPiece.resize(bullsPiece.size() - 2);
    }
    const std::string cowsPiece = CowsPiece(cows);
    if (bulls == 0 && cows == 0) {
        bullsPiece = "ничего подобного!";
    }
    return bullsPiece + cowsPiece;
}

} // namespace game
