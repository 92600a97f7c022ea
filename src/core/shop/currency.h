#pragma once

#include <string_view>

#include "core/services/stored_key.h"

/// Paying with coins or diamonds: only a balance below the price is refused, and an accepted
/// payment lowers the stored balance before anything is granted.
namespace quintaro {

enum class Currency { Coins, Diamonds };

/// The stored balance of the currency: "Coin" or "Zuan".
StoredInt balanceOf(Currency currency);

/// Lowers the balance by `price` and returns true, or returns false and spends nothing when the
/// balance is below the price.
bool spend(Currency currency, int price);

/// The shop's tab that sells the currency: the deals for coins (2), the diamond packs (3).
int shopTabFor(Currency currency);

/// The currency's name in the spend and earn analytics events: "coin" or "diamonds".
std::string_view analyticsName(Currency currency);

}  // namespace quintaro
