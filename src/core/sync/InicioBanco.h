// The start of a program on its database: the connection named by
// Config.ini, the program's schema builder and, on the desktop, the first
// start of an empty schema.
#pragma once

#include "core/schema/EstruturaTorvik.h"

#include <QString>
#include <QStringList>

namespace kelpo::core {

class TConnection;
class IProgressoAnalise;

struct TOpcoesInicio {
  TVarianteEstrutura variante = TVarianteEstrutura::Torvik;
  QString secao;      // Config.ini section; empty: [DATABASE] ultimobanco
  QString pastaLogs;  // where the synchroniser writes its logs; created when missing
  IProgressoAnalise* progresso = nullptr;
};

struct TResultadoInicio {
  bool primeiroInicio = false;  // the schema was empty and the essential synchronisation ran
  bool erro = false;            // that synchronisation failed
  QString mensagemErro;
  QStringList ocorrencias;  // its report
};

// Opens `conexao` on the configured section and makes it the program's
// default connection; builds and publishes the dictionary of the variant (the
// general database objects hooked in, the extra columns added); the desktop variant runs the
// first-start check; last, this session gets its temporary tables.
// EConnectionException when no section is configured or the server refuses.
TResultadoInicio iniciarBanco(TConnection& conexao, const TOpcoesInicio& opcoes);

}  // namespace kelpo::core
