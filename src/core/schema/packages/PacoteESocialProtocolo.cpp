// The eSocial queue and status members of the eSocial helper package.
#include "core/schema/packages/PacoteESocial.h"

namespace kelpo::core::pacotes {

namespace {

constexpr TRotina kRotinas[] = {
    {"GetIdRegistro", u"tpInsc varchar, nrInsc varchar", u"varchar", u"",
     uR"(return concat('ID', tpInsc, rpad(coalesce(nrInsc, ''), 14, '0'), to_char(localtimestamp, 'YYYYMMDDHH24MISS'),
              lpad(nextval('pck_kelpo_esocial.sq_id_esocial')::text, 5, '0'));)"},

    {"IsWaitting", u"recibo varchar, protocolo varchar, codigo_retorno varchar, status_gerenciador varchar",
     u"numeric", u"",
     uR"(if status_gerenciador = '1'
   or (nullif(trim(protocolo), '') is not null and nullif(trim(recibo), '') is null
       and (nullif(trim(codigo_retorno), '') is null or codigo_retorno = '101')) then
  return 1;
end if;
return 0;)"},

    {"IsModifyable", u"codigo_retorno varchar", u"numeric", u"",
     uR"(if nullif(trim(codigo_retorno), '') is null or left(codigo_retorno, 1) > '4' then
  return 1;
end if;
return 0;)"},

    {"GetReciboNumber", u"idChave varchar, tabela varchar, pdataAlteracao oracle.date default null",
     u"varchar", u"",
     uR"(return (select max(p.recibo) from esocial_protocolo p
         where lower(p.tabela_kelpo) = lower(tabela) and p.chave_kelpo = idChave
           and nullif(trim(p.recibo), '') is not null and p.tipo_informacao <> 'EXC'
           and (pdataAlteracao is null or p.dt_alteracao = pdataAlteracao));)"},

    {"GetIdModifyable",
     u"idChave varchar, tabela varchar, tabelaEsocial varchar, pdataAlteracao oracle.date default null",
     u"numeric", u"r record;",
     uR"(select p.tabela_esocial, p.id_esocial into r from esocial_protocolo p
 where lower(p.tabela_kelpo) = lower(tabela) and p.chave_kelpo = idChave
   and pck_kelpo_esocial.ismodifyable(p.codigo_retorno) = 1
   and (pdataAlteracao is null or p.dt_alteracao = pdataAlteracao)
 order by p.id desc limit 1;
if not found then
  return 0;
end if;
if lower(trim(r.tabela_esocial)) <> lower(tabelaEsocial) then
  return -1;
end if;
return r.id_esocial;)"},

    {"GetRecsCantModify", u"idChave varchar, tabela varchar", u"numeric", u"",
     uR"(return (select count(*) from esocial_protocolo p
         where lower(p.tabela_kelpo) = lower(tabela) and p.chave_kelpo = idChave
           and pck_kelpo_esocial.iswaitting(p.recibo, p.protocolo, p.codigo_retorno, p.status_gerenciador) = 1);)"},

    {"GetTabelaKelpoByEvento", u"nome_evento varchar, nversao varchar", u"varchar", u"",
     uR"(return (select e.tabela_kelpo from esocial_eventos e join esocial_versao v on v.id = e.id_versao
         where e.evento = nome_evento and v.versao = nversao limit 1);)"},

    {"HasExclusionEvt",
     u"nome_evento varchar, nversao varchar, chave varchar, pDataAlteracao oracle.date default null",
     u"numeric", u"v_tabela varchar;",
     uR"(v_tabela := pck_kelpo_esocial.gettabelakelpobyevento(nome_evento, nversao);
return (select count(*) from esocial_protocolo p
         where p.tabela_kelpo = v_tabela and p.chave_kelpo = chave and p.tipo_informacao = 'EXC'
           and nullif(trim(p.recibo), '') is null
           and (nullif(trim(p.codigo_retorno), '') is null or left(p.codigo_retorno, 1) <> '4')
           and (nome_evento not in ('S-2205', 'S-2206', 'S-2306', 'S-2405', 'S-2416')
                or p.dt_alteracao = pDataAlteracao));)"},

    {"InsertOrUpdateProtocolo",
     u"eventoTabelaeSocial varchar, idEsocial varchar, tabelaKelpo varchar, campoChaveKelpo varchar, "
     u"chaveKelpo varchar, versaoLeiaute varchar, codigoHierarquia varchar, tipoInformacao varchar, "
     u"dataAlteracao oracle.date default null, cXml text default null, cEventoId varchar default null, "
     u"agendamento oracle.date default null",
     u"void",
     u"v_id bigint;\nv_idesocial bigint := coalesce(nullif(trim(idEsocial), '')::bigint, 0);\n"
     u"v_agora timestamp := localtimestamp(0);",
     uR"(-- More than one row to reuse is an error of the caller's data.
begin
  if v_idesocial > 0 then
    select p.id into strict v_id from esocial_protocolo p
     where lower(p.tabela_esocial) = lower(eventoTabelaeSocial) and p.id_esocial = v_idesocial;
  else
    select p.id into strict v_id from esocial_protocolo p
     where lower(p.tabela_kelpo) = lower(tabelaKelpo) and p.chave_kelpo = chaveKelpo
       and p.codigohierarquia_kelpo = codigoHierarquia and p.versao_leiaute = versaoLeiaute
       and p.status_gerenciador = '0' and nullif(trim(p.protocolo), '') is null;
    if cXml is not null then
      update esocial_protocolo_xml x set xml = cXml where x.id_esocial_protocolo = v_id and x.operacao = '1';
    end if;
  end if;
exception when no_data_found then
  v_id := null;
end;
if v_id is not null then
  if cEventoId is not null or agendamento is not null then
    -- A refresh that names no identifier keeps the stored one.
    update esocial_protocolo p
       set eventoid = coalesce(nullif(trim(cEventoId), ''), p.eventoid),
           dt_hr_inclusao = case when agendamento is not null then greatest(v_agora, agendamento)
                                 else coalesce(p.dt_hr_inclusao, v_agora) end
     where p.id = v_id;
  end if;
  return;
end if;
insert into esocial_protocolo (tabela_esocial, tabela_kelpo, campo_chave_kelpo, versao_leiaute, id_esocial, chave_kelpo,
                               codigohierarquia_kelpo, tipo_informacao, dt_alteracao, dt_hr_inclusao, eventoid)
values (case when v_idesocial = 0 then upper(eventoTabelaeSocial) else lower(eventoTabelaeSocial) end, tabelaKelpo,
        campoChaveKelpo, versaoLeiaute, v_idesocial, chaveKelpo, codigoHierarquia, tipoInformacao, dataAlteracao,
        greatest(v_agora, coalesce(agendamento, v_agora)), cEventoId)
returning id into v_id;
if cXml is not null then
  insert into esocial_protocolo_xml (id_esocial_protocolo, xml) values (v_id, cXml);
end if;)"},

    // Copies the rows of `tabela` whose `campo` is `valor` into its archive
    // table, over the columns both have.
    {"arquivarLinhas", u"tabela varchar, campo varchar, valor numeric", u"void", u"v_colunas text;",
     uR"(select string_agg(quote_ident(a.attname), ', ' order by a.attnum) into v_colunas
  from pg_attribute a
 where a.attrelid = to_regclass(tabela || '_e') and a.attnum > 0 and not a.attisdropped
   and exists (select 1 from pg_attribute b where b.attrelid = to_regclass(tabela) and b.attname = a.attname
                  and not b.attisdropped);
execute format('insert into %I (%s) select %s from %I where %I = $1', tabela || '_e', v_colunas, v_colunas, tabela, campo)
  using valor;)",
     vPrivate},

    {"archiveESocialInfo", u"pTabela_kelpo varchar, pChave_kelpo varchar, pRecibos varchar[] default null",
     u"void", u"r record;\nv_tabela regclass;\nv_todos boolean := coalesce(cardinality(pRecibos), 0) = 0;",
     uR"(for r in select p.id, p.id_esocial, p.tabela_esocial from esocial_protocolo p
          where p.tabela_kelpo = pTabela_kelpo and p.chave_kelpo = pChave_kelpo and p.tipo_informacao <> 'EXC'
            and (v_todos or p.recibo = any(pRecibos))
          order by p.id loop
  if r.id_esocial > 0 and length(trim(r.tabela_esocial)) > 6 then
    v_tabela := to_regclass(format('%I', lower(trim(r.tabela_esocial))));
    if v_tabela is null then
      raise exception 'Tabela do eSocial inexistente: %', r.tabela_esocial;
    end if;
    execute format('delete from %s where kelpo_id = $1', v_tabela) using r.id_esocial;
  end if;
  perform pck_kelpo_esocial.arquivarlinhas('esocial_protocolo_ocr', 'id_esocial_protocolo', r.id);
  perform pck_kelpo_esocial.arquivarlinhas('esocial_protocolo_xml', 'id_esocial_protocolo', r.id);
  perform pck_kelpo_esocial.arquivarlinhas('esocial_protocolo', 'id', r.id);
end loop;
delete from esocial_protocolo p
 where p.tabela_kelpo = pTabela_kelpo and p.chave_kelpo = pChave_kelpo and p.tipo_informacao <> 'EXC'
   and (v_todos or p.recibo = any(pRecibos));)"},

    {"InsertMovimDesligTransf", u"pIDPessoa numeric, pOnus numeric, pDataTransferencia oracle.date", u"void",
     u"v_cat varchar;\nv_mov bigint;\nv_id bigint;\nv_versao varchar;",
     uR"(select p.codcategoriaesocial into strict v_cat from pessoas p where p.id = pIDPessoa;
if v_cat is null or pck_kelpo_esocial.istsv(v_cat) = 1 then
  return;
end if;
select m.id into strict v_mov from pessoas_movimentacoes m
 where m.idpessoa = pIDPessoa and m.datainicial = pDataTransferencia and m.codsituacao = '07' order by m.id limit 1;
insert into rescisoes (idpessoa, tiporescisao, datarescisao, causa, avisopreviotrabalhado, idpessoasmovimentacoes,
                       esocial_status)
values (pIDPessoa, 'N', pDataTransferencia, case when pOnus = 0 then '30' else '31' end, '4', v_mov, '5')
returning id into v_id;
select v.versao into v_versao from esocial_versao v where v.versao = '02.05.00' and v.ativo = '1' limit 1;
if found then
  execute format('select %I.rescisao_s2299($1)', 'pck_kelpo_esocial_v' || replace(v_versao, '.', '_')) using v_id;
end if;)"},

    // The action a validity-based event of a record may take, from its newest
    // queue row.
    {"acaoRegistro",
     u"recibo varchar, protocolo varchar, codigo_retorno varchar, tipo_informacao varchar, "
     u"status_gerenciador varchar",
     u"varchar", u"",
     uR"(if nullif(trim(recibo), '') is not null then
  return case when tipo_informacao = 'EXC' then 'I' else 'A' end;
end if;
if nullif(trim(protocolo), '') is null and nullif(trim(codigo_retorno), '') is null then
  if tipo_informacao = 'ALT' then return 'AA'; end if;
  if tipo_informacao = 'INC' then return 'IA'; end if;
end if;
if left(codigo_retorno, 1) = '4' then
  if tipo_informacao = 'INC' then return 'I'; end if;
  if tipo_informacao in ('ALT', 'EXC') then return 'A'; end if;
end if;
if status_gerenciador = '1'
   or (nullif(trim(protocolo), '') is not null
       and (nullif(trim(codigo_retorno), '') is null or left(codigo_retorno, 1) <> '4')) then
  return 'P';
end if;
return null;)",
     vPrivate},

    {"getDadosRegistroEsocial",
     u"pChave_kelpo varchar, pTabelaEsocial varchar, pTabelaKelpo varchar, pValidade varchar, pCodHierarquia "
     u"varchar, "
     u"out pAcao varchar, out pIDEsocial numeric",
     u"record", u"r record;\nv_tabela regclass;",
     uR"(if nullif(trim(pTabelaEsocial), '') is not null then
  v_tabela := to_regclass(format('%I', lower(trim(pTabelaEsocial))));
  if v_tabela is null then
    raise exception 'Tabela do eSocial inexistente: %', pTabelaEsocial;
  end if;
  execute format('delete from %s s where s.kelpo_chave::text = $1 and not exists (select 1 from esocial_protocolo p '
                 'where p.id_esocial = s.kelpo_id and p.tabela_esocial = $2 and p.tabela_kelpo = $3 '
                 'and p.chave_kelpo = $1)', v_tabela)
    using pChave_kelpo, pTabelaEsocial, pTabelaKelpo;
end if;
select p.* into r from esocial_protocolo p
 where p.chave_kelpo = pChave_kelpo and p.tabela_kelpo = pTabelaKelpo and p.iniciovalidade = pValidade
   and p.codigohierarquia_kelpo = pCodHierarquia
 order by p.id desc limit 1;
if not found then
  pAcao := 'I';
  return;
end if;
pIDEsocial := r.id_esocial;
pAcao := pck_kelpo_esocial.acaoregistro(r.recibo, r.protocolo, r.codigo_retorno, r.tipo_informacao,
                                        r.status_gerenciador);)"},

    {"setStatusEsocialCadastroBasico", u"pChaveKelpo varchar, pTabelaKelpo varchar", u"void",
     u"c record;\nv_status varchar;\nv_tabela regclass;\nv_tipo text;",
     uR"(select count(*) as total,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '15') as s15,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '16') as s16,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '10') as s10,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '12') as s12,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '11') as s11,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '6') as s6,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '99') as s99,
       count(*) filter (where trim(cast(v.esocial_status as varchar)) = '0') as s0
  into c
  from esocial_validadeeventos v where v.chave_kelpo = pChaveKelpo and v.tabela_kelpo = pTabelaKelpo;
v_status := case
  when c.total = 0 then '0'
  when c.s11 > 0 then '11'
  when c.s0 = c.total then '0'
  when c.s15 + c.s0 = c.total then '15'
  when c.s15 + c.s16 + c.s0 = c.total then '16'
  when c.s10 + c.s0 = c.total then '10'
  when c.s6 > 0 then '6'
  when c.s99 > 0 then '99'
  when c.s12 > 0 then '12'
  else '5' end;
-- The table name comes from data: it must be a table of this schema.
v_tabela := to_regclass(format('%I', lower(trim(pTabelaKelpo))));
select format_type(a.atttypid, a.atttypmod) into v_tipo from pg_attribute a
 where a.attrelid = v_tabela and a.attname = 'esocial_status' and not a.attisdropped;
if v_tipo is null then
  raise exception 'Tabela sem situação do eSocial: %', pTabelaKelpo;
end if;
if lower(trim(pTabelaKelpo)) in ('departamentos', 'hierarquias', 'fp_eventos') then
  execute format('update %s set esocial_status = cast($1 as %s) where codigo = $2', v_tabela, v_tipo)
    using v_status, pChaveKelpo;
else
  execute format('update %s set esocial_status = cast($1 as %s) where id = $2', v_tabela, v_tipo)
    using v_status, pChaveKelpo::numeric;
end if;)"},

    {"ReplicarRetificacao_S2200", u"pIDColaborador numeric", u"numeric",
     u"v_chave varchar := pIDColaborador::bigint::text;\nv_ref numeric;\nv_desc varchar;\nv_set text;\nr "
     u"record;",
     uR"(select extract(year from min(p.dt_hr_recibo)) * 100 + extract(month from min(p.dt_hr_recibo)) into v_ref
  from esocial_protocolo p
 where p.chave_kelpo = v_chave and p.tabela_kelpo = 'pessoas_cadastro_ini_vinc' and nullif(trim(p.recibo), '') is not null;
select c.descricao into v_desc from criticas_esocial_tmp c
 where c.chave = v_chave and c.tabela_kelpo = 'pessoas' and c.descricao is not null limit 1;
if v_desc is not null then
  v_set := pck_kelpo_esocial.colunasReplicadas(substr(v_desc, 2), 'hist_pessoas', 'pessoas');
  if v_set is not null then
    execute format('update hist_pessoas h set %s from pessoas o where o.id = h.id and h.id = $1 '
                   'and h.hist_ano * 100 + h.hist_mes >= $2', v_set)
      using pIDColaborador, v_ref;
  end if;
end if;
for r in select c.descricao, c.chave_subcadastro from criticas_esocial_tmp c
          where c.chave = v_chave and c.tabela_kelpo = 'pessoas_dependentes' and c.descricao is not null loop
  v_set := pck_kelpo_esocial.colunasReplicadas(substr(r.descricao, 2), 'hist_pessoas_dependentes', 'pessoas_dependentes');
  if v_set is not null then
    execute format('update hist_pessoas_dependentes h set %s from pessoas_dependentes o where o.id = h.id '
                   'and o.idpessoa = h.idpessoa and h.idpessoa = $1 and h.id = $2 '
                   'and h.hist_ano * 100 + h.hist_mes >= $3', v_set)
      using pIDColaborador, r.chave_subcadastro::numeric, v_ref;
  end if;
end loop;
return 0;
exception when others then
  insert into criticas_esocial_tmp (chave, evento, descricao)
  values ('-1', 'S-2200', left(concat('Falha ao atualizar os dados históricos ', 'Código Oracle: ', sqlstate,
                                      ' Mensagem Oracle: ', sqlerrm), 255));
  return -1;)"},

    // "c1 = o.c1, ..." for the listed columns that both tables have; the names
    // come from data, so only columns of the catalogue pass, quoted.
    {"colunasReplicadas", u"pLista varchar, pDestino varchar, pOrigem varchar", u"text", u"",
     uR"(return (select string_agg(format('%I = o.%I', a.attname, a.attname), ', ')
          from pg_attribute a
         where a.attrelid = to_regclass(pDestino) and a.attnum > 0 and not a.attisdropped
           and a.attname = any(select lower(trim(x)) from unnest(string_to_array(pLista, ',')) x)
           and exists (select 1 from pg_attribute b where b.attrelid = to_regclass(pOrigem)
                          and b.attname = a.attname and not b.attisdropped));)",
     vPrivate},

    {"getInfoESocial",
     u"pChave_kelpo varchar, pTabelaKelpo varchar, pValidade varchar, pCodHierarquia varchar, out pAcao "
     u"varchar, "
     u"out pIdProtocolo numeric",
     u"record", u"r record;",
     uR"(pIdProtocolo := 0;
select p.* into r from esocial_protocolo p
 where p.chave_kelpo = pChave_kelpo and p.tabela_kelpo = pTabelaKelpo and p.iniciovalidade = pValidade
   and p.codigohierarquia_kelpo = pCodHierarquia
 order by p.id desc limit 1;
if not found then
  pAcao := 'I';
  return;
end if;
pIdProtocolo := r.id;
pAcao := pck_kelpo_esocial.acaoregistro(r.recibo, r.protocolo, r.codigo_retorno, r.tipo_informacao,
                                        r.status_gerenciador);)"},

    {"enviarEventoSST", u"evento varchar, id_registro numeric", u"numeric",
     u"v_layout varchar;\nv_res numeric := 0;\nv_chave varchar := id_registro::bigint::text;\nv_tabela "
     u"varchar;\n"
     u"v_rotina varchar;",
     uR"(select trim(v.nomeversaolayout) into v_layout from esocial_versao v
 where v.versao = 'S.01.03.00' and v.ativo = '1' order by v.id limit 1;
if not found then
  return null;
end if;
if pck_kelpo_esocial.hasexclusionevt(evento, 'S.01.03.00', v_chave) > 0 then
  v_res := -20081;
  perform pck_kelpo_esocial.log(v_res::text, evento, (pck_kelpo_esocial.terro_20081()).descricao);
end if;
v_tabela := case evento when 'S-2210' then 'smt_cat' when 'S-2220' then 'smt_aso'
                        when 'S-2221' then 'smt_exames_laboratoriais' when 'S-2240' then 'condicoes_ambientais' end;
if pck_kelpo_esocial.getrecscantmodify(v_chave, v_tabela) > 0 then
  v_res := -20020;
  perform pck_kelpo_esocial.log(v_res::text, evento, (pck_kelpo_esocial.terro_20020()).descricao);
end if;
if v_res = 0 then
  v_rotina := case evento when 'S-2210' then 'cat_s2210' when 'S-2220' then 'aso_s2220'
                          when 'S-2221' then 'exametoxicologico_s2221' when 'S-2240' then 'condicoesambientais_s2240' end;
  if v_rotina is not null then
    execute format('select %I.%I($1)', 'pck_kelpo_esocial_' || lower(v_layout), v_rotina) using id_registro;
  end if;
end if;
return v_res;)"},
};

}  // namespace

std::span<const TRotina> rotinasESocialProtocolo() {
  return kRotinas;
}

}  // namespace kelpo::core::pacotes
