// The time-keeping package: hour-bank offsets, balances and payments, money
// value of minutes, conversions between the stored time formats, the web
// API's punch and the justifications of a timesheet day. Durations and
// times of day sit on Delphi's day zero (pck_kelpo_util.diazero). No member
// commits; those that answer -1 or null on failure run their work in an
// exception block, so a failure undoes only their own writes.
#include "core/schema/packages/PackageCollection.h"
#include "core/schema/packages/RotinaPacote.h"
#include "core/util/SqlCompensacaoBH.h"

#include <QStringList>

namespace kelpo::core {

namespace {

using pacotes::TRotina;

// The open movements still waiting to be offset, in arrival order, and the
// signed sum of their open minutes: the state one offsetting run carries.
const char16_t* const kEstado = u"record (ids bigint[], saldos numeric[], saldo numeric)";

const TRotina kCompensarSaldo{
    "compensarSaldoBH",
    u"pIdMov numeric, pQtdHoras numeric, pEstado pck_kelpo_ponto.testadocompensacao",
    u"pck_kelpo_ponto.testadocompensacao",
    u"e pck_kelpo_ponto.testadocompensacao := pEstado;\nv_resto numeric := pQtdHoras;\nv_compensado "
    u"numeric;\n"
    u"v_id bigint;\ni integer := 1;",
    uR"(e.ids := coalesce(e.ids, '{}');
e.saldos := coalesce(e.saldos, '{}');
e.saldo := coalesce(e.saldo, 0);
if e.saldo = 0 or sign(e.saldo) = sign(pQtdHoras) then
  e.ids := e.ids || pIdMov::bigint;
  e.saldos := e.saldos || pQtdHoras;
  e.saldo := e.saldo + pQtdHoras;
  return e;
end if;
while i <= coalesce(cardinality(e.ids), 0) loop
  v_id := e.ids[i];
  if abs(v_resto) >= abs(e.saldos[i]) then
    v_compensado := e.saldos[i];
    v_resto := v_resto + e.saldos[i];
    e.ids := e.ids[1:i - 1] || e.ids[i + 1:];
    e.saldos := e.saldos[1:i - 1] || e.saldos[i + 1:];
  else
    v_compensado := -v_resto;
    e.saldos[i] := e.saldos[i] + v_resto;
    v_resto := 0;
    i := i + 1;
  end if;
  insert into pt_bh_compensacoes (idcompensando, idcompensado, qtdhoras) values (pIdMov, v_id, abs(v_compensado) / 60);
  e.saldo := e.saldo - v_compensado;
  exit when v_resto = 0;
end loop;
if v_resto <> 0 then
  e.ids := array[pIdMov::bigint];
  e.saldos := array[v_resto];
  e.saldo := e.saldo + v_resto;
end if;
return e;)",
    vPrivate};

const TRotina kCentesimalToTime{"centesimalToTime", u"pHoras numeric", u"numeric",
                                u"v_dias numeric;\nv_ms numeric;\nv_segundos integer;",
                                uR"(v_dias := round(pHoras, 4) / 24;
v_ms := mod(round(abs(v_dias) * 86400000), 86400000);
v_segundos := mod(floor(v_ms / 1000), 60);
-- The nearest whole minute, half a minute going up in absolute value.
if v_segundos > 0 then
  if v_segundos >= 30 then
    v_dias := v_dias + sign(v_dias) * (60 - v_segundos) / 86400.0;
  else
    v_dias := v_dias - sign(v_dias) * v_segundos / 86400.0;
  end if;
end if;
return v_dias;)"};

const TRotina kTimeToCentesimal{"timeToCentesimal", u"pCentesimal numeric", u"numeric", u"",
                                uR"(return pCentesimal * 24;)"};

const TRotina kMinutesToTimeString{"minutesToTimeString", u"valor numeric, brancoZero integer default 1",
                                   u"varchar", u"v numeric;\nv_horas numeric;\nv_minutos numeric;",
                                   uR"(if coalesce(valor, 0) = 0 then
  return case when brancoZero = 0 then '00:00' end;
end if;
v := round(valor, 2);
v_horas := trunc(abs(v) / 60);
v_minutos := abs(v) - v_horas * 60;
if v_minutos = 60 then
  v_minutos := 0;
  v_horas := v_horas + 1;
end if;
return concat(case when v < 0 then '-' end,
              case when v_horas <= 99 then lpad(v_horas::text, 2, '0') else v_horas::text end, ':',
              left(lpad(trim_scale(v_minutos)::text, 2, '0'), 2));)"};

const char16_t* const kCompensarLoop =
    uR"(for r in {{consulta}} loop
  if {{reiniciar}} then
    e := null;
  end if;
  e := pck_kelpo_ponto.compensarsaldobh(r.id, r.qtdhoras, e);
  v_pessoa := r.idpessoa;
  v_banco := r.idbancohoras;
end loop;)";

const TRotina kCompensarBH{
    "compensarBH", u"pIdPessoa numeric, pIdBH numeric", u"void",
    u"r record;\ne pck_kelpo_ponto.testadocompensacao;\nv_pessoa bigint;\nv_banco bigint;", kCompensarLoop};
const TRotina kCompensarBHById{
    "compensarBHById", u"pIdBH numeric", u"void",
    u"r record;\ne pck_kelpo_ponto.testadocompensacao;\nv_pessoa bigint;\nv_banco bigint;", kCompensarLoop};
const TRotina kCompensarBHByPeriodo{
    "compensarBHByPeriodo", u"pIdPeriodo numeric", u"void",
    u"r record;\ne pck_kelpo_ponto.testadocompensacao;\nv_pessoa bigint;\nv_banco bigint;", kCompensarLoop};

const char16_t* const kSaldo =
    uR"(select x.resultado, x.pidbh into v_achou, v_banco
  from pck_kelpo_ponto.getbancohorasepoca(pIdPessoa, pDataReferencia) x;
if not v_achou then
  return 0;
end if;
if pIdBH is not null and pIdBH <> v_banco then
  return 0;
end if;
select coalesce(v.qtdsaldoatual, 0) into v_saldo from extrato_bh_compensacoes_v v
 where v.isregistropai = '1' and v.databanco <= pDataReferencia{{menos}}
   and v.idpessoa = pIdPessoa and v.idbancohoras = v_banco
 order by v.databanco desc, v.id desc limit 1;
return v_saldo;)";

const TRotina kGetSaldoAtual{"getSaldoAtualBH",
                             u"pIdPessoa numeric, pDataReferencia oracle.date, pIdBH numeric default null",
                             u"numeric", u"v_achou boolean;\nv_banco numeric;\nv_saldo numeric;", kSaldo};
const TRotina kGetSaldoAnterior{"getSaldoAnteriorBH",
                                u"pIdPessoa numeric, pDataReferencia oracle.date, pIdBH numeric default null",
                                u"numeric", u"v_achou boolean;\nv_banco numeric;\nv_saldo numeric;", kSaldo};

const TRotina kGetTipoDia{"getTipoDia", u"pIdPessoa numeric, pData oracle.date", u"char", u"r record;",
                          uR"(select e.idferiado, h.horariofolga into r
  from pt_espelhoponto e left join horariotrabalho h on h.id = e.prog_idhorario
 where e.idpessoa = pIdPessoa and e.dataponto = pData limit 1;
if not found then
  return null;
end if;
return case when r.idferiado is not null then 'F'
            when to_char(pData, 'D') = '7' then 'S'
            when to_char(pData, 'D') = '1' then 'D'
            when r.horariofolga = '1' then 'R'
            else 'N' end;)"};

const TRotina kPagar{
    "pagarMovimentacaoBH",
    u"pIdMovimentacao numeric, pIdProcessoPagto numeric, pDataPagamento oracle.date, pValorPago numeric "
    u"default 0",
    u"void", u"m record;\nv_saida numeric;\nv_pagas numeric;\nv_pagavel numeric;\nv_compensado numeric;",
    uR"(select x.* into strict m from pt_bh_movimentacoes x where x.id = pIdMovimentacao;
v_saida := coalesce(m.qtdhorassaida, 0);
v_pagas := coalesce(m.qtdhoraspagas, 0);
v_pagavel := round(v_saida, 2) - round(v_pagas, 2);
if v_pagavel <> 0 and (round(abs(pValorPago), 2) <= abs(v_pagavel) or abs(pValorPago - v_pagavel) <= 0.005) then
  if v_pagas <> 0 then
    -- A second payment splits the movement: the paid part becomes a movement of its own.
    update pt_bh_movimentacoes x
       set qtdhoras = x.qtdhoras - (pValorPago / x.coeficientesaida) * x.coeficiente,
           qtdhorasreais = x.qtdhorasreais - pValorPago / x.coeficientesaida,
           qtdhorassaida = x.qtdhorassaida - pValorPago
     where x.id = pIdMovimentacao;
    insert into pt_bh_movimentacoes (databanco, idpessoa, coeficiente, tipomovimentacao, datavalidade, datacompensacao,
                                     evento, tipodia, coeficientesaida, eventoentrada, idbancohoras, qtdhoras,
                                     qtdhorasreais, inclusaomanual, qtdhorassaida, qtdhoraspagas, datapagamento,
                                     idprocessopagto, acertosaldo, id_registroorigem)
    values (m.databanco, m.idpessoa, m.coeficiente, m.tipomovimentacao, m.datavalidade, m.datacompensacao, m.evento,
            m.tipodia, m.coeficientesaida, m.eventoentrada, m.idbancohoras,
            (pValorPago / m.coeficientesaida) * m.coeficiente, pValorPago / m.coeficientesaida, '0', pValorPago,
            pValorPago, pDataPagamento, pIdProcessoPagto, '0', pIdMovimentacao);
  else
    update pt_bh_movimentacoes x
       set qtdhoraspagas = pValorPago, datapagamento = pDataPagamento, idprocessopagto = pIdProcessoPagto
     where x.id = pIdMovimentacao;
  end if;
end if;
select x.qtdhoras, coalesce(x.qtdhoraspagas, 0) into m.qtdhoras, v_pagas from pt_bh_movimentacoes x
 where x.id = pIdMovimentacao;
select coalesce(sum(k.qtdhoras), 0) into v_compensado from pt_bh_compensacoes k
 where k.idcompensando = pIdMovimentacao or k.idcompensado = pIdMovimentacao;
if abs(v_pagas) + abs(v_compensado) > abs(m.qtdhoras) then
  delete from pt_bh_compensacoes k where k.idcompensando = pIdMovimentacao or k.idcompensado = pIdMovimentacao;
end if;)"};

const TRotina kBancoEpoca{
    "getBancoHorasEpoca",
    u"pIdPessoa numeric, pDataReferencia oracle.date, out pIdSindicato numeric, out pIdBH numeric, "
    u"out resultado boolean",
    u"record", u"",
    uR"(select m.idbancohoras, b.idsindicato into pIdBH, pIdSindicato
  from pt_bh_movimentacoes m left join pt_bancoshoras b on b.id = m.idbancohoras
 where m.idpessoa = pIdPessoa and m.databanco <= pDataReferencia
 order by m.databanco desc, m.id desc limit 1;
resultado := found;)"};

const TRotina kCentesimalToMinute{"centesimalToMinute", u"valor numeric", u"numeric",
                                  u"v_horas numeric;\nv_minutos numeric;",
                                  uR"(if valor = 0 then
  return 0;
end if;
v_horas := trunc(abs(valor));
v_minutos := round((abs(valor) - v_horas) * 60);
if v_minutos = 60 then
  v_horas := v_horas + 1;
  v_minutos := 0;
end if;
return sign(valor) * (v_horas * 60 + v_minutos);)"};

const TRotina kValorNominal{"getValorNominalBH", u"pIdPessoa numeric, pQtdMinutos numeric", u"numeric",
                            u"r record;",
                            uR"(if coalesce(pQtdMinutos, 0) = 0 then
  return 0;
end if;
select p.remuneracao, p.tiposalario, c.ch_mensal into r
  from pessoas p left join cargahoraria c on c.id = p.idcargahoraria where p.id = pIdPessoa;
if not found then
  return 0;
end if;
return coalesce(round(case when trim(r.tiposalario::text) = '1' then r.remuneracao * pQtdMinutos
                           else r.remuneracao / (r.ch_mensal * 60) * pQtdMinutos end, 2), 0);
exception when others then
  return 0;)"};

const TRotina kGravarPagamentos{
    "gravarPagamentos",
    u"pIds bigint[], pPagos numeric[], pDatas oracle.date[], pCoeficientes numeric[]",
    u"void",
    u"i integer;",
    uR"(for i in 1 .. coalesce(cardinality(pIds), 0) loop
  continue when pPagos[i] = 0;
  update pt_bh_movimentacoes x set qtdhoraspagas = pPagos[i], datapagamento = pDatas[i], coeficientesaida = pCoeficientes[i]
   where x.id = pIds[i];
end loop;)",
    vPrivate};

const TRotina kAjustarPagamentos{
    "ajustarPagamentosAntigos", u"", u"void",
    u"r record;\nv_pessoa bigint;\nids bigint[] := '{}';\npagos numeric[] := '{}';\nmaximos numeric[] := "
    u"'{}';\n"
    u"tipos varchar[] := '{}';\ndatas oracle.date[] := '{}';\ncoefs numeric[] := '{}';\nv_resto numeric;\n"
    u"v_tentativa numeric;\ni integer;",
    uR"(for r in select m.* from pt_bh_movimentacoes m
          where coalesce(m.qtdhoras, 0) - coalesce(m.qtdhoraspagas, 0) <> 0
          order by m.idpessoa, m.databanco, m.datacompensacao is not null, m.id loop
  if v_pessoa is distinct from r.idpessoa then
    perform pck_kelpo_ponto.gravarpagamentos(ids, pagos, datas, coefs);
    ids := '{}'; pagos := '{}'; maximos := '{}'; tipos := '{}'; datas := '{}'; coefs := '{}';
    v_pessoa := r.idpessoa;
  end if;
  if r.datacompensacao is null then
    ids := ids || r.id::bigint;
    pagos := pagos || coalesce(r.qtdhoraspagas, 0)::numeric;
    maximos := maximos || r.qtdhoras::numeric;
    tipos := tipos || r.tipomovimentacao::varchar;
    datas := datas || null::oracle.date;
    coefs := coefs || (case when r.qtdhoras <> r.qtdhorasreais and r.coeficientesaida = 1 then r.coeficiente
                            else r.coeficientesaida end)::numeric;
    continue;
  end if;
  -- A payment record: its hours are spread over the earlier movements, last first.
  v_resto := -r.qtdhoras;
  for i in reverse coalesce(cardinality(ids), 0) .. 1 loop
    continue when not (abs(pagos[i]) < abs(maximos[i]) and tipos[i] is distinct from r.tipomovimentacao
                       and datas[i] is null);
    v_tentativa := pagos[i] + v_resto;
    if (v_tentativa >= 0 and abs(v_tentativa) <= abs(maximos[i])) or (v_tentativa < 0 and maximos[i] <= v_tentativa) then
      pagos[i] := v_tentativa;
      v_resto := 0;
    else
      v_resto := v_resto - (maximos[i] - pagos[i]);
      pagos[i] := maximos[i];
    end if;
    datas[i] := r.datacompensacao;
    exit when v_resto = 0;
  end loop;
end loop;
perform pck_kelpo_ponto.gravarpagamentos(ids, pagos, datas, coefs);)"};

const TRotina kRegistrarBatimento{"registrarBatimento", u"pIdPessoa numeric", u"timestamp",
                                  u"v_agora timestamp := localtimestamp;\nv_ident varchar;\nv_tipo "
                                  u"varchar;\nv_valor varchar;\nv_hora timestamp;",
                                  uR"(begin
  select g.identificador into v_ident from pt_parametros_gerais g limit 1;
  v_ident := coalesce(v_ident, 'P');
  select p.tipopessoa, trim(case v_ident when 'C' then p.cracha::text when 'M' then p.codigo::text else p.pis::text end)
    into v_tipo, v_valor from pessoas p where p.id = pIdPessoa;
  if not found then
    v_tipo := 'F';
    v_valor := null;
  end if;
  v_hora := pck_kelpo_util.diazero() + make_interval(hours => extract(hour from v_agora)::integer,
                                                     mins => extract(minute from v_agora)::integer);
  if not exists (select 1 from pt_batimentos b where b.numcracha = v_valor
                    and b.databatimento = date_trunc('day', v_agora) and b.horabatimento = v_hora) then
    insert into pt_batimentos (idpessoa, numcracha, info_usuario, databatimento, horabatimento, origem)
    values (case when v_tipo = 'D' then null else pIdPessoa end, v_valor, '1', date_trunc('day', v_agora), v_hora, 'W');
  end if;
exception when others then
  return null;
end;
return v_agora;)"};

const TRotina kGrupo{"getIdGrupoBatimento", u"pIdPessoa numeric, pDataPonto oracle.date", u"numeric",
                     u"v numeric;",
                     uR"(select g.idgrupobatimento into strict v from pt_grupos_batimentos_pessoas g
 where g.idpessoa = pIdPessoa and g.datainicio <= pDataPonto and (g.datafim is null or g.datafim >= pDataPonto);
return v;
exception when no_data_found or too_many_rows then
  return -1;)"};

const TRotina kPeriodo{"getIdPeriodo", u"pIdGrupoBatimento numeric, pDataPonto oracle.date", u"numeric",
                       u"v numeric;",
                       uR"(select p.id into strict v from pt_periodos p
 where p.idgrupobatimento = pIdGrupoBatimento and p.datainicio <= pDataPonto and p.datafim >= pDataPonto;
return v;
exception when no_data_found or too_many_rows then
  return -1;)"};

const TRotina kAcao{
    "getAcaoJustificativa", u"pId numeric", u"varchar", u"",
    uR"(return (select j.acaojustificativa from pt_tabela_justificativas j where j.id = pId);)"};

const TRotina kNomeAcao{"getNomeAcaoJustificativa", u"codigo varchar", u"varchar", u"",
                        uR"(return case trim(codigo)
  when 'A' then 'Abono'
  when 'AF' then 'Abono compensação(flexível)'
  when 'CBH' then 'Crédito (Banco de horas)'
  when 'DBH' then 'Débito (Banco de horas)'
  when 'D' then 'Desconto'
  when 'NHE' then 'Não pagar hora extra'
  when 'PHE' then 'Pagar hora extra'
  when 'N' then 'Nenhuma'
end;)"};

// Marks the person's time period of the date for a new critique.
const TRotina kMarcarPeriodo{
    "marcarPeriodo",
    u"pIdPessoa numeric, pDataPonto oracle.date",
    u"numeric",
    u"v_periodo numeric;\nn integer;",
    uR"(v_periodo := pck_kelpo_ponto.getidperiodo(pck_kelpo_ponto.getidgrupobatimento(pIdPessoa, pDataPonto),
                                      pDataPonto);
update pt_periodos_pessoas pp set processadoparcial = localtimestamp, processadocritica = '1'
 where pp.idpessoa = pIdPessoa and pp.idperiodo = v_periodo and coalesce(trim(pp.processadocritica::text), '') <> '1';
get diagnostics n = row_count;
return n;)",
    vPrivate};

const TRotina kLancar{"lancarJustificativa",
                      u"pIdEspelho numeric, pIdGestor numeric, pIdJustificativa numeric, pQtdHoras varchar, "
                      u"pQtdHorasCoeficiente "
                      u"varchar, pObservacao varchar, pIdLancJust numeric",
                      u"numeric", u"r record;\nv_coef timestamp;\nv_horas timestamp;\nn integer;",
                      uR"(begin
  select e.idpessoa, e.dataponto into r from pt_espelhoponto e where e.id = pIdEspelho;
  if not found then
    return 0;
  end if;
  if pck_kelpo_ponto.getacaojustificativa(pIdJustificativa) is not null
     and nullif(trim(pQtdHorasCoeficiente), '') is not null then
    v_coef := pck_kelpo_ponto.gethoras(pQtdHorasCoeficiente);
  end if;
  v_horas := pck_kelpo_ponto.gethoras(pQtdHoras);
  if coalesce(pIdLancJust, 0) <= 0 then
    insert into pt_justificativas (idpessoaorigem, idpessoa, idjustificativa, dataespelhoponto, datacadastro,
                                   qtdhorasabonofalta, observacao, qtdhorasabonofaltacoeficiente)
    values (pIdGestor, r.idpessoa, pIdJustificativa, r.dataponto, localtimestamp, v_horas, pObservacao, v_coef);
  else
    update pt_justificativas j
       set idpessoaorigem = pIdGestor, idjustificativa = pIdJustificativa, observacao = pObservacao,
           qtdhorasabonofalta = v_horas, qtdhorasabonofaltacoeficiente = v_coef
     where j.id = pIdLancJust;
  end if;
  get diagnostics n = row_count;
  if n > 0 then
    perform pck_kelpo_ponto.marcarperiodo(r.idpessoa, r.dataponto);
  end if;
  return n;
exception when others then
  return -1;
end;)"};

const TRotina kRemover{"removerJustificativa", u"pIdEspelho numeric, pIdJustificativa numeric", u"numeric",
                       u"r record;\nn integer;",
                       uR"(begin
  select e.idpessoa, e.dataponto into r from pt_espelhoponto e where e.id = pIdEspelho;
  if not found then
    return 0;
  end if;
  perform pck_kelpo_ponto.marcarperiodo(r.idpessoa, r.dataponto);
  delete from pt_justificativas j where j.id = pIdJustificativa;
  get diagnostics n = row_count;
  return n;
exception when others then
  return -1;
end;)"};

const TRotina kFmtDateTime{"fmtDateTime", u"valor timestamp", u"varchar", u"",
                           uR"(if valor is null then
  return null;
end if;
return trim(concat(to_char(24 * (valor::date - pck_kelpo_util.diazero()::date) + extract(hour from valor)::integer,
                           'fm900'), ':', to_char(valor, 'MI')));)"};

const TRotina kCriticar{"criticarProcPte", u"pIdPessoa numeric, pDataPonto oracle.date", u"numeric", u"",
                        uR"(begin
  return pck_kelpo_ponto.marcarperiodo(pIdPessoa, pDataPonto);
exception when others then
  return -1;
end;)"};

const TRotina kGetHoras{
    "getHoras", u"pHoras varchar", u"timestamp",
    u"v_texto varchar := trim(pHoras);\nv_pos integer;\nv_horas integer;\nv_minutos integer;",
    uR"(v_pos := position(':' in v_texto);
if v_pos = 0 then
  return null;
end if;
v_horas := substr(v_texto, 1, v_pos - 1)::integer;
v_minutos := substr(v_texto, v_pos + 1, 2)::integer;
return pck_kelpo_util.diazero() + make_interval(days => v_horas / 24, hours => v_horas % 24, mins => v_minutos);
exception when others then
  return null;)"};

}  // namespace

std::unique_ptr<TPackage> TPackageCollection::GetPackagePonto() {
  using pacotes::adicionar;
  auto p = std::make_unique<TPackage>(QStringLiteral("ponto"));
  p->AddType(QStringLiteral("testadocompensacao"), QString::fromUtf16(kEstado), QString(), vPrivate);
  adicionar(*p, kCompensarSaldo);
  adicionar(*p, kCentesimalToTime);
  adicionar(*p, kTimeToCentesimal);
  adicionar(*p, kMinutesToTimeString);
  const QString reiniciar =
      QStringLiteral("v_pessoa is distinct from r.idpessoa or v_banco is distinct from r.idbancohoras");
  adicionar(*p, kCompensarBH,
            {{QStringLiteral("consulta"), GetSQLCompensacaoBH(tscIndividual)},
             {QStringLiteral("reiniciar"), "false"}});
  adicionar(*p, kCompensarBHById,
            {{QStringLiteral("consulta"), GetSQLCompensacaoBH(tscBanco)},
             {QStringLiteral("reiniciar"), reiniciar}});
  adicionar(*p, kCompensarBHByPeriodo,
            {{QStringLiteral("consulta"), GetSQLCompensacaoBH(tscPeriodo)},
             {QStringLiteral("reiniciar"), reiniciar}});
  adicionar(*p, kGetSaldoAtual, {{QStringLiteral("menos"), QString()}});
  adicionar(*p, kGetSaldoAnterior, {{QStringLiteral("menos"), QStringLiteral(" - 1")}});
  adicionar(*p, kGetTipoDia);
  adicionar(*p, kPagar);
  adicionar(*p, kBancoEpoca);
  adicionar(*p, kCentesimalToMinute);
  adicionar(*p, kValorNominal);
  adicionar(*p, kGravarPagamentos);
  adicionar(*p, kAjustarPagamentos);
  adicionar(*p, kRegistrarBatimento);
  adicionar(*p, kGrupo);
  adicionar(*p, kPeriodo);
  adicionar(*p, kAcao);
  adicionar(*p, kNomeAcao);
  adicionar(*p, kMarcarPeriodo);
  adicionar(*p, kLancar);
  adicionar(*p, kRemover);
  adicionar(*p, kFmtDateTime);
  adicionar(*p, kCriticar);
  adicionar(*p, kGetHoras);
  return p;
}

}  // namespace kelpo::core
