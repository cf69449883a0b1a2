#include "core/update/uSincronizacaoAcesso.h"

#include "core/base/Ganchos.h"
#include "core/sync/TDBAnalyser.h"
#include "platform/db/Connection.h"

#include <QHash>

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;

using TChave = std::pair<QString, QString>;  // access point, operation: case-sensitive

}  // namespace

TSincronizacaoAcesso::TSincronizacaoAcesso(db::Connection& conexao, QStringList modulosAtivos)
    : conexao_(conexao), fModulosAtivos(std::move(modulosAtivos)) {}

int TSincronizacaoAcesso::SetAcessos(IProgressoAnalise* progresso) {
  const auto catalogos = ganchos().obter<TCatalogosAcesso>();
  if (!catalogos || !catalogos->catalogo) return -1;

  std::vector<const std::vector<TPontoAcessoCatalogo>*> lista;
  int total = 0;
  for (const QString& modulo : fModulosAtivos) {
    if (modulo.isEmpty()) continue;
    const auto* pontos = catalogos->catalogo(modulo);
    if (!pontos) continue;
    lista.push_back(pontos);
    for (const TPontoAcessoCatalogo& p : *pontos)
      if (!p.nome.isEmpty()) total += int(p.operacoes.size());
  }
  if (progresso) {
    progresso->setTitulo(u"Sincronizando definições de acesso..."_s);
    progresso->setMaximo(total);
  }

  QHash<TChave, QString> gravados;  // the stored description of each row
  for (const db::Row& r :
       conexao_.Query(u"select pontoAcesso, operacao, descricao from acessos_rotinas"_s).rows)
    gravados.insert({r[0].toString(), r[1].toString()}, r[2].toString());

  int escritas = 0;
  for (const auto* pontos : lista) {
    for (const TPontoAcessoCatalogo& ponto : *pontos) {
      if (ponto.nome.isEmpty()) continue;
      for (const TOperacaoAcesso& op : ponto.operacoes) {
        if (progresso)
          progresso->setSubTitulo(u"Ponto de acesso: "_s + ponto.descricao + u" - "_s + op.descricao);
        const TChave chave{ponto.nome, op.nome};
        const auto achado = gravados.constFind(chave);
        const db::Params params{{u"ponto"_s, ponto.nome},
                                {u"operacao"_s, op.nome},
                                {u"descricao"_s, ponto.descricao},
                                {u"acao"_s, op.descricao}};
        if (achado == gravados.cend()) {
          conexao_.Execute(
              u"insert into acessos_rotinas (pontoAcesso, descricao, operacao, acao) "
              "values (:ponto, :descricao, :operacao, :acao)"_s,
              params);
          gravados.insert(chave, ponto.descricao);
          ++escritas;
        } else if (achado.value() != ponto.descricao) {
          conexao_.Execute(
              u"update acessos_rotinas set descricao = :descricao "
              "where pontoAcesso = :ponto and operacao = :operacao"_s,
              params);
          gravados.insert(chave, ponto.descricao);
          ++escritas;
        }
        if (progresso) progresso->passo();
      }
    }
  }
  return escritas;
}

}  // namespace kelpo::core
