#pragma once

// The engine's option and type codes, with the original values callers pass.
namespace dao {

// Recordset types.
constexpr int dbOpenTable = 1;
constexpr int dbOpenDynaset = 2;
constexpr int dbOpenSnapshot = 4;

// Recordset and execution options.
constexpr int dbReadOnly = 4;
constexpr int dbConsistent = 32;  // a dynaset's edits keep its joins consistent (nothing to do here)
constexpr int dbFailOnError = 128;
constexpr int dbForwardOnly = 256;
// This engine's own: a dynaset that cannot be keyed reads its rows a window at a time (see
// PagedRows) instead of keeping them all, for lists too long to read whole.
constexpr int dbPaged = 0x10000;

// The engine's error numbers.
namespace err {
constexpr int Generic = 3000;             // any other engine failure
constexpr int InvalidArgument = 3001;
constexpr int NoCurrentRecord = 3021;
constexpr int DuplicateKey = 3022;
constexpr int FileNotFound = 3024;
constexpr int ReadOnly = 3027;
constexpr int ResourcesExceeded = 3035;
constexpr int FileInUse = 3045;
constexpr int Corrupted = 3049;
constexpr int TooFewParameters = 3061;    // also: a column that does not exist
constexpr int CannotExecuteSelect = 3065;
constexpr int SyntaxError = 3075;
constexpr int CriterionSyntax = 3077;
constexpr int NoSuchTable = 3078;
constexpr int InvalidSql = 3129;
constexpr int TextAfterStatement = 3142;
constexpr int RecordDeleted = 3167;
constexpr int RelatedRecordsExist = 3200;
constexpr int RelatedRecordMissing = 3201;
constexpr int DatabaseExists = 3204;
constexpr int RecordLocked = 3218;
constexpr int InvalidOperation = 3219;
constexpr int NotSupported = 3251;
constexpr int ItemNotFound = 3265;
constexpr int NotNull = 3314;
constexpr int ValidationRule = 3317;
constexpr int QueryTooComplex = 3360;    // a statement ran past its step limit
constexpr int UnrecognisedFormat = 3343;
constexpr int ObjectClosed = 3420;
}  // namespace err

}  // namespace dao
