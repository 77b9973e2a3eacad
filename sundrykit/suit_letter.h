#pragma once

// "C", "D", "H" or "S" for the suits 0 to 3, "?" for anything else.
const char* SuitLetter(int suit);
