// SPDX-FileCopyrightText: 2026 The Zirel developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTemporaryDir>

// A throw-away PostgreSQL cluster in a temporary folder on a free loopback port. When the
// server programs are missing or cannot run here, error() says why.
class PostgresCluster {
public:
    PostgresCluster();
    ~PostgresCluster();

    [[nodiscard]] const QString &error() const { return m_error; }
    // postgres://user:password@127.0.0.1:port/database of a fresh database.
    [[nodiscard]] QString url() const { return m_url; }
    // The same database through the server's socket folder instead of the loopback port.
    [[nodiscard]] QString socketUrl() const { return m_socketUrl; }

private:
    // Runs a server program, as the "postgres" account when this process is root.
    [[nodiscard]] bool run(const QString &program, const QStringList &arguments);

    QTemporaryDir m_dir;
    QString m_bin;
    QString m_error;
    QString m_url;
    QString m_socketUrl;
    bool m_asPostgres = false;
    bool m_started = false;
};
