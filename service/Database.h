// SPDX-FileCopyrightText: 2026 The Zirel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QThreadStorage>
#include <QVariantList>

#include <functional>
#include <mutex>
#include <stdexcept>

// Thrown when a statement fails; the request layer turns it into a 500 answer.
class DbError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A SQLite file or PostgreSQL database with the schema migrations. Requests run on several
// threads and a Qt SQL connection belongs to the thread that made it, so each thread gets a
// connection (and a transaction depth) of its own, made on its first statement and closed when
// the thread ends.
class Database {
public:
    // location is a SQLite file path or postgres://user:pass@host:port/db.
    explicit Database(const QString &location);
    ~Database();
    Database(const Database &) = delete;
    Database &operator=(const Database &) = delete;

    // Opens this thread's connection and brings the schema to the newest version.
    [[nodiscard]] bool open(QString *error);
    [[nodiscard]] bool isPostgres() const { return m_postgres; }
    // A local folder for files that belong to this database (photos).
    [[nodiscard]] QString filesDir() const;

    // Prepares and runs one statement with positional '?' bindings; throws DbError on failure.
    QSqlQuery exec(const QString &sql, const QVariantList &binds = {});
    // Runs a schema statement without parameters; PostgreSQL cannot prepare DDL.
    void execSchema(const QString &sql);
    // First column of the first row, or an invalid QVariant when there is no row.
    [[nodiscard]] QVariant scalar(const QString &sql, const QVariantList &binds = {});
    // Transactions nest: only the outermost pair talks to the database. An inner rollback
    // leaves the outcome to the outermost level, which sees the same exception.
    void transaction();
    void commit();
    void rollback();
    // Runs `work` once this thread's transaction has committed, or now outside one; a rollback
    // drops it. What others may act on at once must not be seen before it is stored.
    void afterCommit(std::function<void()> work);
    // A connection of its own for the calling thread, apart from the one statements use:
    // PostgreSQL's notifications are read from one that runs nothing else.
    [[nodiscard]] QSqlDatabase openDedicated(const QString &name);

private:
    class Link;

    // This thread's connection, opened on first use; throws DbError when it cannot open.
    [[nodiscard]] Link &link();
    [[nodiscard]] QSqlDatabase connection();
    void migrate();
    [[nodiscard]] int schemaVersion();

    QString m_location;
    QString m_connectionPrefix;
    bool m_postgres = false;
    QThreadStorage<Link *> m_links;
    // SQLite has one writer at a time; threads of this process queue here for their turn.
    std::mutex m_sqliteWriter;
};
