#pragma once

// The base of every persisted record: the version stamp written with each save.
struct SecureData {
    int dataVersion = 0;

    virtual ~SecureData() = 0;
    bool operator==(const SecureData&) const = default;
};

inline SecureData::~SecureData() = default;
