// The coin balance the look, hat and glasses shops spend: the wallet's "totalCoins_Earned",
// the balance that levels and bonuses pay and the dialogs show. It goes through the wallet of
// the running game (MyStoreHandler, published as CoinWallet) when there is one, so the wallet's
// `totalCoins` stays in step, else straight to the stored key.
#pragma once
#include <string>

namespace tabby::game {

int ShopBalance();
// A price as the shops use it: a negative one is logged (naming `what`) and taken as 0.
int ShopPrice(int price, const std::string& what);
// Lowers the balance by `price` when it holds that much: true; else false and nothing is written.
// Call inside a PrefBatch together with the unlock the coins pay for.
bool SpendFromWallet(int price);

}  // namespace tabby::game
