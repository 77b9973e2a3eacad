#pragma once

#include <string>

#include "logging/logging.h"
#include "tabula1/engine/records/seating.h"

// What a table knows about one user: names, ratings, the service's role flags, the self
// description, what the user watches and the partner. The user name is the key everywhere.
class BasePlayer {
  public:
    explicit BasePlayer(Logging& log);
    BasePlayer(const BasePlayer&) = default;
    BasePlayer& operator=(const BasePlayer&) = default;
    virtual ~BasePlayer() = default;

    float GetMPRating() const { return mp_rating_; }
    float GetIMPRating() const { return imp_rating_; }
    void SetMPRating(float rating);
    void SetIMPRating(float rating);

    bool IsTournamentDirector() const { return tournament_director_; }
    bool IsPrivileged() const { return privileged_; }
    bool IsHelper() const { return helper_; }
    bool IsQLWorker() const { return ql_worker_; }
    bool IsNewComer() const { return newcomer_; }
    bool IsTeacher() const { return teacher_; }
    bool IsTopPlayer() const { return top_player_; }
    bool IsRobot() const { return robot_; }
    void SetTeacher(bool teacher) { teacher_ = teacher; }
    // At a teaching table: the student has taken control from the teacher.
    bool HasTakenControl() const { return taken_control_; }
    void SetTakenControl(bool taken) { taken_control_ = taken; }
    // The player has called the tournament director; false until the table window says so.
    bool HasCalledDirector() const { return called_director_; }
    void SetCalledDirector(bool called) { called_director_ = called; }

    std::string GetUserName() const { return user_name_; }
    void SetUserName(std::string name);
    std::string GetSelfDescription() const { return self_description_; }
    void SetSelfDescription(std::string text) { self_description_ = std::move(text); }
    std::string GetPreferredSystem() const { return preferred_system_; }
    void SetPreferredSystem(std::string text) { preferred_system_ = std::move(text); }
    // Level letter: 'A' advanced, 'B' beginner, 'E' expert, 'I' intermediate.
    int GetSelfDescLevel() const { return self_desc_level_; }
    void SetSelfDescLevel(int level);
    // Gender letter, 'M' or 'F'.
    int GetGender() const { return gender_; }
    // Empty when unset.
    const std::string& GetCountry() const { return country_; }
    void SetCountry(std::string country);
    engine::KibitzMode& GetKibitzMode() { return kibitz_mode_; }
    engine::KibitzMode GetKibitzMode() const { return kibitz_mode_; }
    void SetKibitzMode(const engine::KibitzMode& mode) { kibitz_mode_ = mode; }
    std::string GetPartnerName() const { return partner_name_; }
    void SetPartnerName(std::string name) { partner_name_ = std::move(name); }

  protected:
    // Takes the role flags, country, gender, kibitz mode and partner of a received record.
    template <typename Record>
    void TakeListedFields(const Record& record) {
        tournament_director_ = record.tournament_director;
        privileged_ = record.privileged;
        helper_ = record.helper;
        ql_worker_ = record.ql_worker;
        newcomer_ = record.newcomer;
        teacher_ = record.teacher;
        top_player_ = record.top_player;
        robot_ = record.robot;
        user_name_ = record.user_name;
        country_ = record.country;
        gender_ = record.gender;
        kibitz_mode_ = record.kibitz_mode;
        partner_name_ = record.partner_name;
    }

    Logging log_;
    float mp_rating_ = 0;
    float imp_rating_ = 0;
    int self_desc_level_ = 'B';
    std::string self_description_;
    std::string preferred_system_;

  private:
    bool tournament_director_ = false;
    bool privileged_ = false;
    std::string user_name_;
    bool robot_ = false;
    bool helper_ = false;
    bool ql_worker_ = false;
    bool newcomer_ = false;
    bool teacher_ = false;
    bool taken_control_ = false;
    bool top_player_ = false;
    bool called_director_ = false;
    int gender_ = 'M';
    std::string country_;
    engine::KibitzMode kibitz_mode_ = engine::KibitzSeated;
    std::string partner_name_;
};
