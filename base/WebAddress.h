#pragma once

// The program's web addresses, each written once. The product's address is the one link of
// the password window, the product link of the about window and the line in the results
// report's footer. They are placeholders until the program has pages of its own.
namespace WebAddress {

inline constexpr char16_t Product[] = u"https://www.notakar.example/";
inline constexpr char16_t Author[] = u"https://kilova.example.org/";
inline constexpr char16_t StudentClub[] = u"https://ogrenci-kulubu.example.org/";

} // namespace WebAddress
