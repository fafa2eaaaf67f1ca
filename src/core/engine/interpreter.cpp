// The script interpreter: walks the script from ScriptPos, runs directives and heat lines, and
// stops where the meeting waits for the user or is over.

#include <cctype>
#include <string>

#include "engine/engine.h"
#include "results/rankings.h"
#include "results/transfers.h"
#include "text/number_reading.h"
#include "text/split_fields.h"

namespace tarvolo {
namespace {

std::string AsciiUpper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

// The two numbers of an argument "a,b"; a missing number reads as 0.
void ReadPair(std::string argument, std::vector<std::string>& fields, double& a, double& b) {
  SplitFields(argument, ",", fields, 2);
  a = ReadNumber(fields[1]);
  b = ReadNumber(fields[2]);
}

}  // namespace

void Engine::RunScript() {
  const int last = static_cast<int>(s_.Script.size()) - 1;
  do {
    if (s_.RunoffsPending < 1) {
      const int p = s_.ScriptPos;
      lineBuffer_ = (p >= 1 && p <= last) ? s_.Script[p] : std::string();
      if (!RunDirective(lineBuffer_)) RunHeatLine();
    } else {
      RunRunoff();
    }

    if (s_.RunoffsPending > 0 && s_.MtgState == 1) {
      // Runoffs wait for Continue; the position stays on the RUNOFFS line.
      ShowResults();
      break;
    }
    if (s_.ScriptPos < last && s_.HeatNo != kMaxHeats) {
      if (s_.MtgState == 1) {
        ShowResults();
        ++s_.ScriptPos;
      } else if (s_.MtgState != 2) {
        ++s_.ScriptPos;
      }
    } else if (s_.MtgState != 2) {
      // Last line done or 40 heats run: the programme is over.
      if (s_.MainHeats == 0) s_.MainHeats = s_.HeatNo;
      s_.MtgState = 3;
      s_.SupportFlag = 0;
      ShowResults();
    }
  } while (s_.MtgState <= 1);
}

bool Engine::RunDirective(const std::string& line) {
  std::string text = line;
  SplitFields(text, "-", fields_, 2);
  const std::string word = AsciiUpper(fields_[1]);
  const std::string argument = fields_[2];
  const std::string keyword = AsciiUpper(argument);
  const int m = s_.NumRiders - s_.RRExtraSlot;

  if (word == "SUPPORT") {
    const double n = ReadNumber(argument);
    const int reserveBlock = s_.ResPlacings == 2 ? s_.NumReserves : 0;
    if (n >= 1 && n <= 8 && n <= kMaxRiderNo - reserveBlock - s_.GroupSlots())
      s_.SupportRiders = RoundHalfEven16(n);
    if (s_.MainHeats == 0) s_.MainHeats = s_.HeatNo;
    s_.SupportFlag = 1;
    s_.MinRides = 0;
    s_.MtgState = 3;
    ShowResults();
  } else if (word == "NOMINATED") {
    double a = 0, b = 0;
    ReadPair(argument, fields_, a, b);
    s_.NomFirst = (a >= 1 && a <= m) ? RoundHalfEven16(a) : int16_t{1};
    s_.NomLast = (b >= 1 && b <= m - s_.NomFirst + 1)
                     ? static_cast<int16_t>(s_.NomFirst + RoundHalfEven16(b) - 1)
                     : static_cast<int16_t>(m);
    s_.NomUsed.fill(0);
  } else if (word == "RANKRIDERSCORES") {
    RankRiderScores(s_);
  } else if (word == "RANKTEAMSCORES") {
    RankTeamScores(s_);
  } else if (word == "RESERVES") {
    if (keyword == "OFF") s_.CurResUse = 7;
    if (keyword == "ON") s_.CurResUse = s_.ResUse;
  } else if (word == "RDRREP") {
    if (keyword == "OFF") s_.CurRdrRep = 0;
    if (keyword == "ON") s_.CurRdrRep = 1;
  } else if (word == "RUNOFFS") {
    if (s_.Runoffs > 1 && (s_.NumTeams != 1 || s_.NumGroups == 1)) {
      const double n = ReadNumber(argument);
      s_.HeatSize = (n >= 2 && n <= kMaxSlots) ? RoundHalfEven16(n) : int16_t{4};
      SetupRunoffs();
    }
  } else if (word == "SCORING") {
    if (keyword == "OFF") s_.Scoring = 0;
    if (keyword == "ON") s_.Scoring = 1;
    if (keyword == "OPTIONAL") s_.Scoring = s_.SpclRaces == 2 ? 0 : 1;
  } else if (word == "STARTPOS") {
    if (keyword == "FIXED") s_.CurStartGrid = s_.StartGrid;
    if (keyword == "PREF") s_.CurStartGrid = s_.StartGrid != 0 ? 1 : 0;
  } else if (word == "TACSUBS") {
    if (keyword == "OFF") s_.CurTacSubs = 0;
    if (keyword == "ON") s_.CurTacSubs = 1;
    if (keyword == "UNRES") s_.CurTacSubs = 2;
  } else if (word == "TFRRIDER") {
    TransferRider(s_, argument);
  } else if (word == "TFRTEAM") {
    if (s_.NumTeams > 1) TransferTeam(s_, argument);
  } else {
    return false;
  }
  return true;
}

}  // namespace tarvolo
