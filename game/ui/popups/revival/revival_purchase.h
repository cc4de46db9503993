#pragma once

/// How every mode's revival is priced and bought: by a product of the shop's price table.
namespace packbound::ui::popups::revival_purchase {

/// The Starstones that the price table asks for that product; 100 where it has no row.
int price(int in_shop_type);
/// Takes the price shown and reports the purchase of that product; false, with the shortage shown, for too few
/// Starstones, and false without a word when no revival could happen now.
bool pay(int in_shop_type, int in_price);
/// Logs the use of a paid revival at that price.
void track_use(int in_price);

} // namespace packbound::ui::popups::revival_purchase
