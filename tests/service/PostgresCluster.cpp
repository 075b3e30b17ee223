// SPDX-FileCopyrightText: 2026 The Zirel developers
// SPDX-License-Identifier: MIT

#include "PostgresCluster.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>
#include <QTcpServer>

#include <pwd.h>
#include <unistd.h>

PostgresCluster::PostgresCluster() {
    const QStringList versions =
        QDir(QStringLiteral("/usr/lib/postgresql")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &version : versions) {
        if (QFile::exists(QStringLiteral("/usr/lib/postgresql/%1/bin/initdb").arg(version)))
            m_bin = QStringLiteral("/usr/lib/postgresql/%1/bin/").arg(version);
    }
    if (m_bin.isEmpty()) {
        m_error = QStringLiteral("PostgreSQL server programs (initdb) are not installed");
        return;
    }
    // initdb refuses to run as root; the Debian package's account can own the cluster.
    if (::geteuid() == 0) {
        const passwd *account = ::getpwnam("postgres");
        if (!account || QStandardPaths::findExecutable(QStringLiteral("runuser")).isEmpty() ||
            ::chown(QFile::encodeName(m_dir.path()).constData(), account->pw_uid,
                    account->pw_gid) != 0) {
            m_error = QStringLiteral("running as root without a usable postgres account");
            return;
        }
        m_asPostgres = true;
    }
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    const QString port = QString::number(probe.serverPort());
    probe.close();
    const QString data = m_dir.filePath(QStringLiteral("data"));
    if (!run(QStringLiteral("initdb"),
             {QStringLiteral("-D"), data, QStringLiteral("-A"), QStringLiteral("trust"),
              QStringLiteral("-U"), QStringLiteral("zirel")}))
        return;
    const QString serverOptions =
        QStringLiteral("-p %1 -k %2 -c listen_addresses=127.0.0.1").arg(port, m_dir.path());
    if (!run(QStringLiteral("pg_ctl"),
             {QStringLiteral("-D"), data, QStringLiteral("-o"), serverOptions, QStringLiteral("-l"),
              m_dir.filePath(QStringLiteral("server.log")), QStringLiteral("-w"),
              QStringLiteral("start")}))
        return;
    m_started = true;
    if (!run(QStringLiteral("createdb"),
             {QStringLiteral("-h"), QStringLiteral("127.0.0.1"), QStringLiteral("-p"), port,
              QStringLiteral("-U"), QStringLiteral("zirel"), QStringLiteral("zirel")}))
        return;
    m_url = QStringLiteral("postgres://zirel:unused@127.0.0.1:%1/zirel").arg(port);
    m_socketUrl = QStringLiteral("postgres://zirel@/zirel?host=%1&port=%2").arg(m_dir.path(), port);
}

PostgresCluster::~PostgresCluster() {
    if (m_started)
        (void)run(QStringLiteral("pg_ctl"),
                  {QStringLiteral("-D"), m_dir.filePath(QStringLiteral("data")),
                   QStringLiteral("-m"), QStringLiteral("immediate"), QStringLiteral("stop")});
}

bool PostgresCluster::run(const QString &program, const QStringList &arguments) {
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    if (m_asPostgres)
        process.start(QStringLiteral("runuser"),
                      QStringList{QStringLiteral("-u"), QStringLiteral("postgres"),
                                  QStringLiteral("--"), m_bin + program} +
                          arguments);
    else
        process.start(m_bin + program, arguments);
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        m_error = program + QStringLiteral(" failed: ") +
                  QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        return false;
    }
    return true;
}
