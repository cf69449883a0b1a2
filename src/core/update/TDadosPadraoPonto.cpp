#include "core/update/TDadosPadraoPonto.h"

#include "core/update/CargaPadrao.h"
#include "core/update/LayoutsPonto.h"
#include "platform/db/Connection.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using layoutsponto::TCampoLayoutPadrao;
using layoutsponto::TLayoutPadrao;

bool tabelasLayout(db::Connection& conexao) {
  return tabelaExiste(conexao, u"layouts"_s) && tabelaExiste(conexao, u"layouts_registros"_s) &&
         tabelaExiste(conexao, u"layouts_campos"_s);
}

QString codigo4(int n) {
  return QString::number(n).rightJustified(4, u'0');
}

rtl::Variant textoOuNulo(const QString& s) {
  return s.isEmpty() ? rtl::Variant() : rtl::Variant(s);
}

void inserirCampo(db::Connection& conexao, int64_t idRegistro, int ordem, const QString& tabela,
                  const TCampoLayoutPadrao& c) {
  const bool sequencial = c.tipo == 'S';
  conexao.Execute(
      u"insert into layouts_campos (idRegistro, ordem, descricao, tamanho, inicio, fim, obrigatorio, tipo, "
      "formato, alinhamento, preenchimentoVazio, tipoSequencial, nomeSequencialManual, valorFixo, tabela, "
      "campo, "
      "mascaraData) values (:reg, :ordem, :descricao, :tamanho, :inicio, :fim, :obrig, :tipo, :formato, "
      ":alinhamento, :preenche, :tipoSeq, :nomeSeq, :valorFixo, :tabela, :campo, :mascara)"_s,
      {{u"reg"_s, idRegistro},
       {u"ordem"_s, ordem},
       {u"descricao"_s, c.descricao},
       {u"tamanho"_s, c.fim - c.inicio + 1},
       {u"inicio"_s, c.inicio},
       {u"fim"_s, c.fim},
       {u"obrig"_s, c.obrigatorio ? u"1"_s : u"0"_s},
       {u"tipo"_s, QString(QChar(c.tipo))},
       {u"formato"_s, QString(QChar(c.formato))},
       {u"alinhamento"_s, QString(QChar(c.alinhamento))},
       {u"preenche"_s, textoOuNulo(c.preenchimento)},
       {u"tipoSeq"_s, sequencial ? rtl::Variant(c.valor.isEmpty() ? u"R"_s : u"M"_s) : rtl::Variant()},
       {u"nomeSeq"_s, sequencial ? textoOuNulo(c.valor) : rtl::Variant()},
       {u"valorFixo"_s, c.tipo == 'V' ? rtl::Variant(c.valor) : rtl::Variant()},
       {u"tabela"_s, c.tipo == 'C' ? rtl::Variant(tabela) : rtl::Variant()},
       {u"campo"_s, c.tipo == 'C' ? rtl::Variant(c.valor) : rtl::Variant()},
       {u"mascara"_s, textoOuNulo(c.mascara)}});
}

void incluirLayout(db::Connection& conexao, const TLayoutPadrao& layout) {
  if (!tabelasLayout(conexao)) return;
  if (!conexao.Query(u"select 1 from layouts where nome = :nome"_s, {{u"nome"_s, layout.nome}}).rows.empty())
    return;
  const QString codigo = codigo4(TDadosPadraoPonto::getMaiorCodigoLayout(conexao) + 1);
  conexao.Execute(
      u"insert into layouts (codigo, nome, tipo, tipoCampo, tabela, idFiltro, processarHeaderSemDetalhe) "
      "values (:codigo, :nome, 'E', 'F', :tabela, 0, '0')"_s,
      {{u"codigo"_s, codigo}, {u"nome"_s, layout.nome}, {u"tabela"_s, layout.tabela}});
  int ordem = 0;
  for (const auto& r : layout.registros) {
    ++ordem;
    conexao.Execute(
        u"insert into layouts_registros (codLayout, codigo, ordem, nome, tipoGeracao, tabela, idFiltro) "
        "values (:layout, :codigo, :ordem, :nome, :geracao, :tabela, 0)"_s,
        {{u"layout"_s, codigo},
         {u"codigo"_s, codigo4(ordem)},
         {u"ordem"_s, ordem},
         {u"nome"_s, r.nome},
         {u"geracao"_s, QString(QChar(r.tipoGeracao))},
         {u"tabela"_s, r.tabela}});
  }
  const db::ResultSet ids = conexao.Query(
      u"select id from layouts_registros where codLayout = :layout order by id"_s, {{u"layout"_s, codigo}});
  // Fields go in only when every record did.
  if (ids.rows.size() != layout.registros.size()) return;
  for (size_t i = 0; i < ids.rows.size(); ++i) {
    const auto& r = layout.registros[i];
    int ordemCampo = 0;
    for (const TCampoLayoutPadrao& c : r.campos)
      inserirCampo(conexao, ids.rows[i][0].toInt64(), ++ordemCampo, r.tabela, c);
  }
}

}  // namespace

int TDadosPadraoPonto::getMaiorCodigoLayout(db::Connection& conexao) {
  return int(conexao
                 .Query(u"select coalesce(max(trim(codigo)::int), 0) from layouts "
                        "where trim(codigo) ~ '^[0-9]+$'"_s)
                 .rows.at(0)
                 .at(0)
                 .toInt64());
}

void TDadosPadraoPonto::incluirLayoutACJEF(db::Connection& conexao, IProgressoAnalise*) {
  incluirLayout(conexao, layoutsponto::acjef());
}

void TDadosPadraoPonto::incluirLayoutAFDT(db::Connection& conexao, IProgressoAnalise*) {
  incluirLayout(conexao, layoutsponto::afdt());
}

void TDadosPadraoPonto::atualizarLayoutACJEF(db::Connection& conexao, IProgressoAnalise*) {
  if (!tabelasLayout(conexao)) return;
  const db::ResultSet primeiro =
      conexao.Query(u"select codigo from layouts where nome = 'ACJEF' order by codigo limit 1"_s);
  if (primeiro.rows.empty()) return;
  const db::Params layout{{u"layout"_s, primeiro.rows[0][0].toString()}};
  // A record that is missing is simply not found by its code.
  conexao.Execute(
      u"update layouts_campos c set tipoSequencial = 'M', nomeSequencialManual = 'SEQ1' from "
      u"layouts_registros r "
      "where r.id = c.idRegistro and r.codLayout = :layout and r.codigo in ('0001', '0002', '0003', '0004') "
      "and c.ordem = 1"_s,
      layout);
  conexao.Execute(
      u"update layouts_campos c set preenchimentoVazio = '0' from layouts_registros r where r.id = "
      u"c.idRegistro "
      "and r.codLayout = :layout and r.codigo = '0003' and c.ordem in (8, 9, 12, 15, 18, 21, 23)"_s,
      layout);
}

}  // namespace kelpo::core
