// What a module window shows beside its menu: the companies the user may
// pick, the caption for a pick, the competences of its selector and the
// status-bar texts.
#pragma once

#include <QString>
#include <vector>

namespace kelpo::db {
class Connection;
}

namespace kelpo::ui::shell {

struct TItemEmpresa {
  QString codigo;  // empty for "<Todas>"
  QString texto;   // "code - name", or "<Todas>"
  int nivel = 0;   // indentation: 2, 5, 8 or 11 characters give 0 to 3
};

// The companies of the user's group (all when the group lists none), read
// without the user's restrictions. One company: that company alone;
// otherwise "<Todas>" first and only codes of 2, 5, 8 or 11 characters.
std::vector<TItemEmpresa> listarEmpresas(db::Connection& conexao, int idGrupo);

// The window's caption for a pick: the module's name, " - " and the item
// for a company (with " e filiais" when the units below it are included),
// then the employer regime's text.
QString legendaModulo(const QString& nomeModulo, const TItemEmpresa& item, bool comFiliais,
                      const QString& descRegime);

// "Março/2026"; "indefinida" for a month outside 1 to 12.
QString descricaoCompetencia(int mes, int ano);

struct TCompetenciaLista {
  int id = 0;
  QString texto;
};
// The payroll competences, or the time-keeping ones (only those with time
// periods), newest first.
std::vector<TCompetenciaLista> listarCompetencias(db::Connection& conexao, bool ponto);

// The four status-bar texts: notice, user, database, release.
struct TTextosStatus {
  QString aviso, usuario, banco, release;
};
TTextosStatus textosBarraStatus(int ano, const QString& nomeUsuario, const QString& banco, bool producao,
                                const QString& versaoPrograma, const QString& versaoBanco);

}  // namespace kelpo::ui::shell
