// Small facts about the program, its machine and its database.
#pragma once

#include "platform/rtl/DateTime.h"

#include <QIODevice>
#include <QString>

namespace kelpo::db {
class Connection;
}

namespace kelpo::core {

QString getApplicationVersion(const QString& fileName, bool onlyNumber);
// Entries of the running program's version information ("ApplicationName",
// "FileVersion", "ProductVersion"); empty for any other tag or file.
QString getApplicationInfo(const QString& tag, const QString& fileName = {});
QString getApplicationName(const QString& fileName = {});
QString getDiretorioAplicacao();  // with a trailing separator
QString getNomeComputador();
QString getUsuarioComputador();
QString getTempDir();                     // with a trailing separator
QString ToUTF8String(QIODevice* stream);  // the whole stream; empty for none
// The current module's name for saved values and logs ("Folha", ...).
QString getModuleName();
rtl::TDateTime getDataHoraServidor(db::Connection& conexao);
// Private when configuracoes.regimeEmpresa is null or "E".
bool checarRegimeEmpresaPrivada(db::Connection& conexao);
// configuracoes.esocial_ambiente "1" -> "3", "2" -> "2", "3" -> "1", else "2".
QString GetTipoAmbienteSped(db::Connection& conexao, int aSpedType = 0);
// Drops the characters a file name cannot hold: " / \ : * ? < > |
QString formatarNomeArquivo(const QString& nomeArquivo);

}  // namespace kelpo::core
