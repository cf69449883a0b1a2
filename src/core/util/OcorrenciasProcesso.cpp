#include "core/util/OcorrenciasProcesso.h"

#include "core/base/Contexto.h"
#include "core/base/Ocorrencias.h"
#include "core/db/uConnection.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

void incluirCalculadoOcorrencias(int idProcesso, int idPessoa, const QString& tipoProcesso,
                                 const QString& descricao) {
  getConnection().Execute(
      QStringLiteral("insert into fp_calculado_alt_ocorrencias (idProcesso, idPessoa, tipoProcesso, "
                     "descricaoOcorrencia) values (:idProcesso, :idPessoa, :tipoProcesso, :descricao)"),
      db::Params{{QStringLiteral("idProcesso"), idProcesso},
                 {QStringLiteral("idPessoa"), idPessoa},
                 {QStringLiteral("tipoProcesso"), tipoProcesso},
                 {QStringLiteral("descricao"), descricao}});
}

void mostrarOcorrenciasProcesso(int idProcesso) {
  const db::ResultSet r = getConnection().Query(
      QStringLiteral(
          "select fao.idPessoa, p.nome, fao.tipoProcesso from fp_calculado_alt_ocorrencias fao "
          "left join pessoas p on p.id = fao.idPessoa where fao.idProcesso = :idProcesso order by fao.id"),
      db::Params{{QStringLiteral("idProcesso"), idProcesso}});
  TOcorrencias o;
  for (const db::Row& row : r.rows) {
    QString m = row[0].toString() + QStringLiteral(" - ") + row[1].toString();
    if (row[2].toString() == QLatin1String("rpb"))
      m += QStringLiteral(" foi calculado rescisão com o processo bloqueado");
    o.addCriticas(m);
  }
  if (o.foundOcorrencias())
    o.viewOcorrencias(QStringLiteral("Ocorrências da alteração do cálculo"));
  else
    mostrarMensagem(QStringLiteral("Não há registro de motivo da alteração deste processo"),
                    QStringLiteral("Alteração"));
}

}  // namespace kelpo::core
