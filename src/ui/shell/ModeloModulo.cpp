#include "ui/shell/ModeloModulo.h"

#include "platform/db/Connection.h"
#include "platform/rtl/FormatSettings.h"

namespace kelpo::ui::shell {

std::vector<TItemEmpresa> listarEmpresas(db::Connection& conexao, int idGrupo) {
  const bool restrito =
      !conexao
           .Query(QStringLiteral("select 1 from grupos_usuario_hierarq where idGrupo = :g limit 1"),
                  {{QStringLiteral("g"), idGrupo}})
           .rows.empty();
  const db::ResultSet r =
      restrito
          ? conexao.Query(
                QStringLiteral("select h.codigo, h.nome from hierarquias h join grupos_usuario_hierarq "
                               "guh on guh.codHierarquia = h.codigo where guh.idGrupo = :g "
                               "order by h.codigo"),
                {{QStringLiteral("g"), idGrupo}})
          : conexao.Query(QStringLiteral("select h.codigo, h.nome from hierarquias h order by h.codigo"));
  const auto item = [](const db::Row& linha) {
    const QString codigo = linha[0].toString().trimmed();
    return TItemEmpresa{codigo, codigo + QStringLiteral(" - ") + linha[1].toString().trimmed(),
                        (int(codigo.size()) - 2) / 3};
  };
  std::vector<TItemEmpresa> itens;
  if (r.rows.size() == 1) {
    itens.push_back(item(r.rows.front()));
    itens.back().nivel = 0;
    return itens;
  }
  itens.push_back({QString(), QStringLiteral("<Todas>"), 0});
  for (const db::Row& linha : r.rows) {
    const int n = int(linha[0].toString().trimmed().size());
    if (n == 2 || n == 5 || n == 8 || n == 11) itens.push_back(item(linha));
  }
  return itens;
}

QString legendaModulo(const QString& nomeModulo, const TItemEmpresa& item, bool comFiliais,
                      const QString& descRegime) {
  QString legenda = nomeModulo;
  if (!item.codigo.isEmpty()) {
    legenda += QStringLiteral(" - ") + item.texto;
    if (comFiliais) legenda += QStringLiteral(" e filiais");
  }
  return legenda + descRegime;
}

QString descricaoCompetencia(int mes, int ano) {
  if (mes < 1 || mes > 12) return QStringLiteral("indefinida");
  QString nome = rtl::FormatSettings().LongMonthNames[size_t(mes - 1)];
  if (!nome.isEmpty()) nome[0] = nome[0].toUpper();
  return QStringLiteral("%1/%2").arg(nome).arg(ano);
}

std::vector<TCompetenciaLista> listarCompetencias(db::Connection& conexao, bool ponto) {
  const db::ResultSet r = conexao.Query(
      ponto ? QStringLiteral(
                  "select c.id, c.mes, c.ano from competencias c join pt_periodos p on p.idcompetencia = "
                  "c.id group by c.id, c.mes, c.ano order by c.ano desc, c.mes desc")
            : QStringLiteral("select id, mes, ano from competencias order by ano desc, mes desc"));
  std::vector<TCompetenciaLista> lista;
  for (const db::Row& linha : r.rows)
    lista.push_back(
        {int(linha[0].toInt64()), descricaoCompetencia(int(linha[1].toInt64()), int(linha[2].toInt64()))});
  return lista;
}

TTextosStatus textosBarraStatus(int ano, const QString& nomeUsuario, const QString& banco, bool producao,
                                const QString& versaoPrograma, const QString& versaoBanco) {
  TTextosStatus t;
  t.aviso = QStringLiteral("Kelpo Gestão de Recursos Humanos - %1").arg(ano);
  t.usuario = QStringLiteral("Usuário: ") + nomeUsuario;
  if (!banco.isEmpty())
    t.banco = QStringLiteral("Database: ") + banco +
              (producao ? QStringLiteral(" ( PRODUÇÃO )") : QStringLiteral(" ( TESTE )"));
  t.release = QStringLiteral("Release: ") + versaoPrograma;
  if (versaoBanco != versaoPrograma)
    t.release +=
        QStringLiteral(" ( Versão diferente da última atualização: ") + versaoBanco + QStringLiteral(" )");
  return t;
}

}  // namespace kelpo::ui::shell
