#include "core/update/TCorrecoesProtocoloESocial.h"

#include "core/update/CargaPadrao.h"
#include "core/update/CorrecoesComuns.h"

namespace kelpo::core {

namespace {

using namespace Qt::StringLiterals;
using correcoes::tabelaCitada;

bool eSocialAtivo(db::Connection& conexao) {
  return correcoes::existem(conexao, {"esocial_versao"}) &&
         correcoes::haLinhas(conexao, u"select 1 from esocial_versao where trim(ativo::text) = '1'"_s);
}

// The columns both tables have, quoted, in the first table's order.
QString colunasComuns(db::Connection& conexao, const QString& a, const QString& b) {
  const db::ResultSet r = conexao.Query(
      uR"(
select string_agg(quote_ident(x.attname), ', ' order by x.attnum)
  from pg_catalog.pg_attribute x
 where x.attrelid = :a::regclass and x.attnum > 0 and not x.attisdropped
   and exists (select 1 from pg_catalog.pg_attribute y
                where y.attrelid = :b::regclass and y.attname = x.attname and y.attnum > 0 and not y.attisdropped))"_s,
      {{u"a"_s, a}, {u"b"_s, b}});
  return r.rows.empty() || r.rows.front()[0].isNull() ? QString() : r.rows.front()[0].toString();
}

// Copies the rows the condition selects from one table into the other, by
// the columns they share.
void copiar(db::Connection& conexao, const QString& de, const QString& para, const QString& condicao,
            const db::Params& valores) {
  const QString colunas = colunasComuns(conexao, para, de);
  if (colunas.isEmpty()) return;
  conexao.Execute(u"insert into %1 (%2) select %2 from %3 where %4"_s.arg(para, colunas, de, condicao),
                  valores);
}

// The key column of a register table, as the catalogue spells it, quoted;
// empty when the table or the column does not exist.
QString colunaCitada(db::Connection& conexao, const QString& tabela, const QString& coluna) {
  const db::ResultSet r = conexao.Query(
      u"select quote_ident(a.attname) from pg_catalog.pg_attribute a join pg_catalog.pg_class c on c.oid = "
      "a.attrelid where c.relnamespace = current_schema()::regnamespace and c.relname = lower(trim(:t)) and "
      "a.attname = lower(trim(:c)) and a.attnum > 0 and not a.attisdropped"_s,
      {{u"t"_s, tabela}, {u"c"_s, coluna}});
  return r.rows.empty() ? QString() : r.rows.front()[0].toString();
}

// Brings back a staging row from its exclusion copy, with the rows of the
// tables that hang from it.
void recuperarStaging(db::Connection& conexao, const QString& staging, const rtl::Variant& idESocial) {
  const QString tabela = tabelaCitada(conexao, staging);
  const QString copia = tabelaCitada(conexao, staging.trimmed() + u"_e"_s);
  if (tabela.isEmpty() || copia.isEmpty()) return;
  const db::Params id{{u"id"_s, idESocial}};
  copiar(conexao, copia, tabela, u"kelpo_id = :id"_s, id);
  const db::ResultSet filhas = conexao.Query(
      uR"(
select quote_ident(f.relname), f.relname, quote_ident(a.attname)
  from pg_catalog.pg_constraint k
  join pg_catalog.pg_class f on f.oid = k.conrelid
  join pg_catalog.pg_attribute a on a.attrelid = k.conrelid and a.attnum = k.conkey[1]
 where k.contype = 'f' and k.confrelid = :t::regclass and array_length(k.conkey, 1) = 1
 order by 1)"_s,
      {{u"t"_s, tabela}});
  for (const db::Row& f : filhas.rows) {
    const QString copiaFilha = tabelaCitada(conexao, f[1].toString() + u"_e"_s);
    if (copiaFilha.isEmpty()) continue;
    const QString condicao = f[2].toString() + u" = :id"_s;
    copiar(conexao, copiaFilha, f[0].toString(), condicao, id);
    conexao.Execute(u"delete from %1 where %2"_s.arg(copiaFilha, condicao), id);
  }
  conexao.Execute(u"delete from %1 where kelpo_id = :id"_s.arg(copia), id);
}

}  // namespace

int TCorrecoesProtocoloESocial::statusRegistro(const QList<int>& s) {
  const auto n = s.size();
  const auto com = [&](int v) { return s.count(v); };
  if (com(11) > 0) return 11;
  if (com(0) == n) return 0;
  if (com(15) + com(0) == n) return 15;
  if (com(15) + com(16) + com(0) == n) return 16;
  if (com(10) == n) return 10;
  if (com(6) > 0) return 6;
  if (com(99) > 0) return 99;
  if (com(12) > 0) return 12;
  return 5;
}

void TCorrecoesProtocoloESocial::RecuperarRegistrosExcluidos(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"esocial_protocolo", "esocial_protocolo_e"})) return;
  const db::ResultSet linhas = conexao.Query(
      uR"(
with exclusoes as (
  select lower(trim(tabela_kelpo)) as tabela, trim(chave_kelpo) as chave, max(dt_hr_recibo) as ultima
    from esocial_protocolo
   where lower(trim(tabela_esocial)) = 's3000_0_v_2_4_02' and recibo is not null and dt_hr_recibo is not null
   group by 1, 2)
select p.id, p.tabela_esocial, p.id_esocial, p.tabela_kelpo, p.campo_chave_kelpo, trim(p.chave_kelpo)
  from esocial_protocolo_e p join exclusoes x on x.tabela = lower(trim(p.tabela_kelpo)) and x.chave = trim(p.chave_kelpo)
 where p.dt_hr_recibo > x.ultima
 order by p.dt_hr_recibo, p.id)"_s);
  const bool ocr = correcoes::existem(conexao, {"esocial_protocolo_ocr", "esocial_protocolo_ocr_e"});
  const bool xml = correcoes::existem(conexao, {"esocial_protocolo_xml", "esocial_protocolo_xml_e"});
  for (const db::Row& p : linhas.rows) {
    recuperarStaging(conexao, p[1].toString(), p[2]);
    const db::Params id{{u"id"_s, p[0]}};
    copiar(conexao, u"esocial_protocolo_e"_s, u"esocial_protocolo"_s, u"id = :id"_s, id);
    if (ocr)
      copiar(conexao, u"esocial_protocolo_ocr_e"_s, u"esocial_protocolo_ocr"_s,
             u"id_esocial_protocolo = :id"_s, id);
    if (xml)
      copiar(conexao, u"esocial_protocolo_xml_e"_s, u"esocial_protocolo_xml"_s,
             u"id_esocial_protocolo = :id"_s, id);
    conexao.Execute(u"delete from esocial_protocolo_e where id = :id"_s, id);
    const QString registro = tabelaCitada(conexao, p[3].toString().trimmed());
    const QString chave =
        registro.isEmpty() ? QString() : colunaCitada(conexao, p[3].toString(), p[4].toString());
    if (chave.isEmpty()) continue;
    conexao.Execute(
        u"update %1 set esocial_status = 15 where trim(%2::text) = :chave and esocial_status = 3"_s.arg(
            registro, chave),
        {{u"chave"_s, p[5]}});
  }
}

void TCorrecoesProtocoloESocial::corrigirStatusEsocial(db::Connection& conexao, IProgressoAnalise*) {
  if (!correcoes::existem(conexao,
                          {"log_ocorrencias", "log_detalhes", "esocial_protocolo", "esocial_protocolo_e"}))
    return;
  const db::ResultSet excluidos = conexao.Query(
      uR"(
select e.id, e.tabela_esocial, e.id_esocial
  from log_ocorrencias l join esocial_protocolo_e e on e.id::text = trim(l.chave)
 where lower(l.tabela) = 'esocial_protocolo_e' and l.operacao = 'INC' and lower(l.formulario) = 'tformatualizaestruturas'
   and l.versao = '12.2.12' and e.recibo is not null
 order by e.id)"_s);
  if (!excluidos.rows.empty()) {
    correcoes::semTriggers(conexao, u"esocial_protocolo"_s, [&] {
      for (const db::Row& e : excluidos.rows) {
        const db::Params id{{u"id"_s, e[0]}};
        copiar(conexao, u"esocial_protocolo_e"_s, u"esocial_protocolo"_s, u"id = :id"_s, id);
        recuperarStaging(conexao, e[1].toString(), e[2]);
        conexao.Execute(u"delete from esocial_protocolo_e where id = :id"_s, id);
      }
    });
  }
  const db::ResultSet situacoes = conexao.Query(
      uR"(
select distinct p.tabela_kelpo, p.campo_chave_kelpo, trim(l.chave), d.valorantigo
  from log_ocorrencias l
  join log_detalhes d on d.idlog = l.id and lower(d.campo) = 'esocial_status'
  join esocial_protocolo p on trim(p.chave_kelpo) = trim(l.chave) and lower(trim(p.tabela_kelpo)) = lower(trim(l.tabela))
 where lower(l.formulario) = 'tformatualizaestruturas' and l.versao = '12.2.12')"_s);
  for (const db::Row& s : situacoes.rows) {
    const QString registro = tabelaCitada(conexao, s[0].toString().trimmed());
    const QString chave =
        registro.isEmpty() ? QString() : colunaCitada(conexao, s[0].toString(), s[1].toString());
    if (chave.isEmpty()) continue;
    conexao.Execute(
        u"update %1 set esocial_status = :situacao where trim(%2::text) = :chave"_s.arg(registro, chave),
        {{u"situacao"_s, s[3]}, {u"chave"_s, s[2]}});
  }
}

void TCorrecoesProtocoloESocial::AtualizarStatusEsocial(db::Connection& conexao, IProgressoAnalise*) {
  if (!eSocialAtivo(conexao) || !correcoes::existem(conexao, {"esocial_validadeeventos"})) return;
  const db::ResultSet r = conexao.Query(
      u"select trim(chave_kelpo), trim(tabela_kelpo), array_agg(coalesce(esocial_status, 0)) from "
      "esocial_validadeeventos group by 1, 2 order by 2, 1"_s);
  for (const db::Row& l : r.rows) {
    const QString tabela = l[1].toString();
    const QString registro = tabelaCitada(conexao, tabela);
    if (registro.isEmpty()) continue;
    const bool porId =
        QStringList{u"estabelecimentos"_s, u"tabela_processos_judiciais"_s, u"lotacoes_tributarias"_s}
            .contains(tabela, Qt::CaseInsensitive);
    const QString chave = colunaCitada(conexao, tabela, porId ? u"id"_s : u"codigo"_s);
    if (chave.isEmpty()) continue;
    QList<int> situacoes;
    const QString lista = l[2].toString();
    for (const QString& v : QString(lista).remove(u'{').remove(u'}').split(u',', Qt::SkipEmptyParts))
      situacoes << v.trimmed().toInt();
    conexao.Execute(
        u"update %1 set esocial_status = :situacao where trim(%2::text) = :chave"_s.arg(registro, chave),
        {{u"situacao"_s, statusRegistro(situacoes)}, {u"chave"_s, l[0]}});
  }
}

void TCorrecoesProtocoloESocial::InsertValidadeEventos(db::Connection& conexao, IProgressoAnalise*) {
  if (!eSocialAtivo(conexao) ||
      !correcoes::existem(conexao, {"esocial_validadeeventos", "esocial_protocolo"}))
    return;
  if (correcoes::haLinhas(conexao, u"select 1 from esocial_validadeeventos limit 1"_s)) return;
  conexao.Execute(
      uR"(
insert into esocial_validadeeventos (chave_kelpo, tabela_kelpo, codHierarquia, iniValidade, enviarESocial, esocial_status)
select distinct on (chave_kelpo, tabela_kelpo, codigoHierarquia_kelpo, inicioValidade)
       chave_kelpo, tabela_kelpo, codigoHierarquia_kelpo, inicioValidade, '1',
       case when trim(codigo_retorno) = '201' then 15
            when trim(codigo_retorno) = '202' then 16
            when trim(codigo_retorno) = '101' then 11
            when trim(codigo_retorno) like '4%' then 12
            when trim(codigo_retorno) like '3%' or trim(codigo_retorno) like '5%' then 99
            when coalesce(trim(codigo_retorno), '') = '' and coalesce(trim(protocolo), '') = '' then 10
            else 0 end
  from esocial_protocolo
 where inicioValidade is not null and recibo is not null
 order by chave_kelpo, tabela_kelpo, codigoHierarquia_kelpo, inicioValidade, id desc)"_s,
      db::Params{});
}

void TCorrecoesProtocoloESocial::corrigirCampoCodigoRetorno(db::Connection& conexao, IProgressoAnalise*) {
  correcoes::executarSe(conexao, {"esocial_protocolo"},
                        u"update esocial_protocolo set codigo_retorno = trim(codigo_retorno) where "
                        "length(trim(codigo_retorno)) < 3 and codigo_retorno <> trim(codigo_retorno)"_s);
}

void TCorrecoesProtocoloESocial::updateDataAlteracao_esocialProtocolo(db::Connection& conexao,
                                                                      IProgressoAnalise*) {
  if (!correcoes::existem(conexao, {"esocial_protocolo"})) return;
  struct Evento {
    const char* prefixo;
    const char* registro;
  };
  const Evento eventos[] = {{"s2205_0_v_", "pessoas_cadastro_alt_vinc"},
                            {"s2206_0_v_", "pessoas_contrato_alt_vinc"},
                            {"s2306_0_v_", "pessoas_contrato_alt_sv"}};
  correcoes::semTriggers(conexao, u"esocial_protocolo"_s, [&] {
    for (const char* leiaute : {"2_4_01", "2_4_02", "2_5_00", "s_1_0_00", "s_1_1_00", "s_1_2_00", "s_1_3_00"})
      for (const Evento& e : eventos) {
        const QString nome = QString::fromLatin1(e.prefixo) + QString::fromLatin1(leiaute);
        const QString staging = tabelaCitada(conexao, nome);
        if (staging.isEmpty() || !colunaExiste(conexao, nome, u"dtalteracao"_s)) continue;
        conexao.Execute(
            uR"(
update esocial_protocolo p set dt_alteracao = s.dtalteracao
  from %1 s
 where p.dt_alteracao is null and trim(s.kelpo_chave::text) = trim(p.chave_kelpo) and s.kelpo_id = p.id_esocial
   and lower(trim(p.tabela_kelpo)) = :registro)"_s.arg(staging),
            {{u"registro"_s, QString::fromLatin1(e.registro)}});
      }
  });
}

void TCorrecoesProtocoloESocial::corrigirEventosSemDataInclusao(db::Connection& conexao, IProgressoAnalise*) {
  correcoes::executarSe(
      conexao, {"esocial_protocolo"},
      u"update esocial_protocolo set dt_hr_inclusao = now() where dt_hr_inclusao is null and "
      "id_esocial = 0"_s);
}

void TCorrecoesProtocoloESocial::UpdateHierarquiaEstabelecimento(db::Connection& conexao,
                                                                 IProgressoAnalise*) {
  correcoes::executarSe(conexao, {"estabelecimentos", "esocial_protocolo"},
                        uR"(
update estabelecimentos e
   set codHierarquia = (select p.codigoHierarquia_kelpo from esocial_protocolo p
                         where lower(trim(p.tabela_kelpo)) = 'estabelecimentos' and p.recibo is not null
                           and trim(p.chave_kelpo) = e.id::text
                         order by p.dt_hr_recibo desc nulls last, p.id desc limit 1)
 where coalesce(trim(e.codHierarquia), '') = ''
   and exists (select 1 from esocial_protocolo p
                where lower(trim(p.tabela_kelpo)) = 'estabelecimentos' and p.recibo is not null
                  and trim(p.chave_kelpo) = e.id::text))"_s);
}

}  // namespace kelpo::core
