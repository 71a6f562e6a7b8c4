/*
 * Gives each achievement a constant whose name and text are identical, so code can refer to it
 * without repeating the string. The constants are static, so no object is needed. Completion is
 * looked up by this text, so changing a string makes an achievement already earned under the old
 * text count as unearned.
 */
#pragma once
// The achievements' identifiers at the game service, one per achievement. Each also serves as the achievement's
// completion key in the store. data/persistence/achievements.json lists the same identifiers (the game service
// reads that file as its catalogue); a test keeps the two equal.
namespace tf::game {

struct AchievementID {
    static constexpr const char* Victory = "Victory";
    static constexpr const char* Aint_nothing_to_it = "Aint_nothing_to_it";
    static constexpr const char* Hardly_a_challenge = "Hardly_a_challenge";
    static constexpr const char* You_call_that_insane_ill_show_you_insane = "You_call_that_insane_ill_show_you_insane";
    static constexpr const char* Pfft_not_even_close_baby = "Pfft_not_even_close_baby";
    static constexpr const char* Age_of_perfection = "Age_of_perfection";
    static constexpr const char* Hands_tied_behind_my_back = "Hands_tied_behind_my_back";
    static constexpr const char* Whats_a_god_to_a_nonbeliever = "Whats_a_god_to_a_nonbeliever";
    static constexpr const char* Thats_gonna_leave_a_mark = "Thats_gonna_leave_a_mark";
    static constexpr const char* Venture_capitalist = "Venture_capitalist";
    // The spelling is part of the identifier and has to stay the same wherever the text is
    // matched.
    static constexpr const char* Statisfied = "Statisfied";
    static constexpr const char* Maxed_out = "Maxed_out";
    static constexpr const char* I_can_see_my_house_from_here = "I_can_see_my_house_from_here";
    static constexpr const char* Gotta_spend_the_exp_on_something = "Gotta_spend_the_exp_on_something";
    static constexpr const char* Damn_thats_big = "Damn_thats_big";
    static constexpr const char* What_plane = "What_plane";
    static constexpr const char* Clean_slate = "Clean_slate";
    static constexpr const char* These_violent_delights_have_violent_ends = "These_violent_delights_have_violent_ends";
    static constexpr const char* Just_dont_forget_theyre_not_real = "Just_dont_forget_theyre_not_real";
    static constexpr const char* Brom_the_basher = "Brom_the_basher";
    static constexpr const char* General_gerard = "General_gerard";
    // Spelled differently from the opponent enumerator Hannibal in
    // AchievementManager::GeneralDefeated, so a text search for one does not find the other.
    static constexpr const char* Horrible_hinnabal = "Horrible_hinnabal";
    // The matching opponent enumerator is written Ramnificant, with an "a".
    static constexpr const char* Ramnificent = "Ramnificent";
    static constexpr const char* Gongas_kang = "Gongas_kang";
    static constexpr const char* Hades = "Hades";
    static constexpr const char* Leon_the_lord = "Leon_the_lord";
    // The opponent enumerator handled beside the Raspin record is Rasputin.
    static constexpr const char* Raspin_the_rancid = "Raspin_the_rancid";
    static constexpr const char* Stalisov_the_supreme = "Stalisov_the_supreme";
    static constexpr const char* Voltornator_the_vicious = "Voltornator_the_vicious";
};

} // namespace tf::game
