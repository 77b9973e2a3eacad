#pragma once

// The table's topic parts, declared for the headers that only name them.
namespace table {

struct TableParts;
class ChatPart;
class ClaimsPart;
class ConventionPart;
class DealPart;
class HeartsPart;
class LeavingPart;
class MoneyPart;
class OpeningPart;
class OptionsPart;
class PlayersPart;
class PlayPart;
class RoundPart;
class ResultsPart;
class SpadesPart;
class TeachingPart;
class UndoPart;
class VideoPart;

}  // namespace table
