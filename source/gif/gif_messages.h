// The GIF codec's message texts. They are German and held as Windows-1252 bytes (ü is 0xFC,
// ä 0xE4, ß 0xDF); the host shows them in that code page.
#pragma once

namespace gif_text {

// Reading
constexpr const char kNotReadable[] = "GIF-Datei nicht lesbar!";
constexpr const char kNotGif[] = "Keine GIF-Datei!";
// The version question: a printf format for the three version bytes, then a line feed and a
// carriage return before the question.
constexpr const char kUnknownVersionFormat[] = "Unbekannte GIF-Version: %c%c%c\x0a\x0dWeiter?";
constexpr const char kVersionCaption[] = "DURE_DIVERO";
constexpr const char kNoMemoryForDib[] = "Zu wenig Speicher f\xfcr DIB vorhanden!";
constexpr const char kEarlyEnd[] = "Vorzeitiges Ende der GIF-Datei!";
constexpr const char kIllegalBlock[] = "Illegaler GIF-Block!";
constexpr const char kWrongColourInfo[] = "Falsche Farbinformation im Image Descriptor";
constexpr const char kNoColourTable[] = "Dieses GIF-Bild besitzt keine Farbtabelle!";
constexpr const char kReadLoopError[] = "Fehler in Leseschleife!";
constexpr const char kLzwError[] = "Fehler im LZW-Teil des GIF-Bildes!";
constexpr const char kInvalidCodeFormat[] = "Ung\xfcltiger LZW-Code %d!";

// Reading and writing
constexpr const char kNoMemoryForBitmap[] = "Zu wenig Speicher f\xfcr Bitmap vorhanden!";
constexpr const char kNoMemoryForRowTable[] = "Zu wenig Speicher f\xfcr Zuordnungstabelle vorhanden!";

// Writing
constexpr const char kNoDib[] = "Keine DIB vorhanden!";
constexpr const char kCannotCreate[] = "GIF-Datei konnte nicht erzeugt werden!";
constexpr const char kUnknownFormat[] = "Unbekanntes GIF-Format!";
constexpr const char kRleError[] = "Fehler in RLE-Bitmap!";
// Shown for 32-bit bitmaps too.
constexpr const char k16BitError[] = "Fehler in 16-Bit-DIB!";
constexpr const char kReductionError[] = "Fehler bei Farbreduzierung!";
constexpr const char kNoMemoryForPrefixTable[] = "Zu wenig Speicher f\xfcr Pr\xe4"
                                                 "fixtabelle vorhanden!";
constexpr const char kTooLarge[] = "Bitmap zu gro\xdf f\xfcr eine GIF-Datei!";

} // namespace gif_text
