#pragma once
// Hero fragments as the chest and offer screens hand them to the reward popup: a hero id and an amount.
// The shop's chest card exposes it as ChestPack::FragmentCharacter; it lives here so that the data
// assets can hold it without depending on the shop screen.
namespace game {

struct ChestPackFragmentCharacter {
    int id = 0;     // hero id
    int amount = 0; // fragments

    ChestPackFragmentCharacter() = default;
    ChestPackFragmentCharacter(int _id, int _amount) : id(_id), amount(_amount) {}
};

} // namespace game
