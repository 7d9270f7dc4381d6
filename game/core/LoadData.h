#pragma once

// The slots of UserData::gradesLevel, one per permanent upgrade track.
enum class LoadData { LenghtGrade = 0, Damage = 1, Income = 2 };
