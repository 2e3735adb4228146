#pragma once

namespace quorrin {

/// The pages of the menu and the three ways to start playing. A menu button's tag is the state
/// that it asks for.
enum class FrontEndStates {
    Title,
    Mode,
    WeaponSelectSingle,
    WeaponSelectMulti,
    StoreHome,
    StoreHair,
    StoreHats,
    StoreTorso,
    StoreShoes,
    StoreGlasses,
    StoreFace,
    Coins,
    Settings,
    StartRound,
    StartOnlineMatch,
    Credits,
    Stats,
    MatchTypes,
    WeaponSelectBattleRoyale,
    StartBattleRoyale,
};

} // namespace quorrin
